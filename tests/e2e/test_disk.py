"""Being killed in the middle of saving, and disks that take nothing."""

import itertools
import os
import resource
import signal
import unittest

from support.bncs import BattleNet
from support.bot import Bot

SETUP = "frmConfiguration"
HOME = (SETUP, "ConfigurationSetting5")
RED = "#ff3232"


def save_home_channel(bot, channel):
    bot.choose("Configure Battle.net...")
    bot.set(HOME, channel)
    bot.click((SETUP, "OK"))


def history_file(bot):
    return bot.log_folder / "history.rtf"


class Killed(unittest.TestCase):
    """Files change only in system calls, so dying just before each of those covers every moment."""

    def run_until_killed(self, bot, channel, calls, count, paths):
        """Saves the settings and, by shutting down, the history. False if there are fewer than `count` such calls."""
        strace = ["strace", "-D", "-o", os.devnull, f"--trace={calls}", f"--inject={calls}:signal=KILL:when={count}"]
        # The leak check cannot run in a traced process.
        bot.start(under=strace + [f"--trace-path={path}" for path in paths], env={"ASAN_OPTIONS": "detect_leaks=0"})
        save_home_channel(bot, channel)
        bot.process.child.terminate()
        killed = bot.process.child.wait() == -signal.SIGKILL
        bot.wait_for_exit(-signal.SIGKILL if killed else 0)
        return killed

    def test_leaves_the_old_file_or_the_new_one_and_no_pile_of_others(self):
        bot = Bot(self, {"Username": "Tester"})
        save_home_channel(bot, "Lab")
        bot.stop()
        files = bot.values_file, history_file(bot)

        def listing():
            return {path for file in files for path in file.parent.iterdir() if path.suffix != ".txt"}
        tidy, names, kills = listing(), set(bot.values()), 0
        channels = (f"Lab {number}" for number in itertools.count())

        for calls, paths in ("write,writev", files), ("fsync,fdatasync", ()), ("/^link", ()), ("/^rename", ()):
            for count in itertools.count(1):
                old, new, history = bot.values()["Home channel"], next(channels), history_file(bot).read_bytes()
                killed = self.run_until_killed(bot, new, calls, count, paths)
                moment = f"before {calls} number {count}"
                self.assertEqual(set(bot.values()), names, moment)
                self.assertIn(bot.values()["Home channel"], (old, new) if killed else (new,), moment)
                if (saved := history_file(bot).read_bytes()) != history:
                    self.assertEqual(saved.count(b"Shutting down"), history.count(b"Shutting down") + 1, moment)
                    self.assertEqual(saved.count(b"{"), saved.count(b"}"), moment)
                self.assertLessEqual(len(listing() - tidy), len(files) if killed else 0, listing() - tidy)
                if not killed:
                    break
                kills += 1
        self.assertGreaterEqual(kills, 2 * len(files))


class Unwritable(unittest.TestCase):
    def setUp(self):
        self.server = BattleNet(self)
        self.alice = self.server.add_user("Alice", "Lab")
        self.bot = Bot(self, self.server.settings("Tester", "Lab") | {"Spam filter": False})
        self.bot.wait_for_rows({"Alice", "Tester"})
        self.remarks = (f"remark {number}." for number in itertools.count())

    def chat(self):
        """Returns the time on the line that it brings."""
        remark = next(self.remarks)
        self.alice.say(remark)
        return self.bot.wait_for_line(remark).split()[0]

    def expect_red(self, text):
        self.assertEqual(self.bot.wait_for_runs(text)[-1].color, RED)

    def expect_complaints_while_chat_goes_on(self):
        bot = self.bot
        seconds = set()  # the log is written once in each
        bot.wait_until(lambda: seconds.add(self.chat()) or len(seconds) > 3)
        self.expect_red("ActualWriteLog")
        save_home_channel(bot, "Elsewhere")
        self.expect_red("Error saving configuration settings")
        bot.type("still here")
        self.server.wait_for_said("still here")
        self.assertEqual(len(bot.new_lines("ActualWriteLog")), 1)

    def limit_file_size(self, size):
        resource.prlimit(self.bot.process.child.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))

    def test_a_full_disk_spoils_no_file(self):
        bot = self.bot
        bot.stop()
        bot.start()
        bot.wait_for_rows({"Alice", "Tester"})
        self.limit_file_size(10)
        before = bot.values_file.read_bytes(), history_file(bot).read_bytes()
        self.expect_complaints_while_chat_goes_on()

        self.limit_file_size(resource.RLIM_INFINITY)
        bot.wait_until(lambda: self.chat() and "Events lost" in bot.log(), "the log to go on")
        self.limit_file_size(10)
        bot.wait_until(lambda: self.chat() and len(bot.new_lines("ActualWriteLog")) == 2, "the next complaint")

        bot.stop()
        self.assertEqual((bot.values_file.read_bytes(), history_file(bot).read_bytes()), before)

    def test_a_disk_on_which_nothing_can_be_created(self):
        for folder in self.bot.log_folder, self.bot.profile_folder:  # permissions would not stop root
            folder.rename(folder.with_name("gone"))
            folder.symlink_to("/proc/self/nowhere")
        self.expect_complaints_while_chat_goes_on()
