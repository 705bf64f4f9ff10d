"""Starting and ending the program: its window, its files and its passwords."""

import re
import stat
import subprocess
import unittest

from support.bot import Bot
from support.keyring import Keyring
from support.processes import run_daemon, scratch_folder

CREDIT = "Written by Qerl."
PASSWORD = "tr0ub4dor"


class Lifetime(unittest.TestCase):
    def test_termination_leaves_log_position_and_history(self):
        bot = Bot(self, profile="Second")
        bot.wait_for_line("QerlBot - ")
        credit = bot.wait_for_runs(CREDIT)
        bot.set("frmMain", 700, "maximumWidth")
        geometry = bot.windows()[0]["geometry"]
        bot.stop()

        self.assertRegex(bot.log(), f"(?s)Log created on .*{CREDIT}.*Shutting down\\.\\.\\.")
        self.assertEqual(bot.values()["Window size X"], 700 * 15)
        history = subprocess.run(["unrtf", "--html", bot.log_folder / "history.rtf"], capture_output=True, text=True)
        self.assertRegex(history.stdout, f'color="{credit[-1].color}">[^\n]*{CREDIT}')

        bot.start()
        bot.wait_for_line(CREDIT, count=2)
        self.assertEqual(bot.wait_for_runs(CREDIT), credit)
        self.assertEqual(bot.wait_for_runs("Shutting down...")[-1].color, "#ffff4b")
        self.assertEqual(bot.windows()[0]["geometry"], geometry)

    def test_the_window_is_painted_on_a_real_display(self):
        # Offscreen, a window that never paints by itself still gives a perfect screenshot.
        folder = scratch_folder(self)
        server = run_daemon(self, ["Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-fbdir", folder])
        display = server.wait_until(lambda: re.search(r"(?m)^(\d+)\n", server.output()), "a display number")[1]
        bot = Bot(self, start=False)
        # Qt's X11 plug-in leaves a few blocks of its own behind.
        bot.start(env={"QT_QPA_PLATFORM": "xcb", "DISPLAY": f":{display}", "ASAN_OPTIONS": "detect_leaks=0"})
        pane_pixels = b"\x08\x08\x08"
        bot.wait_until(lambda: (folder / "Xvfb_screen0").read_bytes().count(pane_pixels) > 100_000, "the chat pane")

    def test_closing_the_window_ends_the_program(self):
        bot = Bot(self)
        bot.close("frmMain")
        bot.wait_for_exit()
        self.assertIn("Shutting down...", bot.log())

    def test_damaged_settings_are_kept_aside(self):
        bot = Bot(self, start=False)
        bot.values_file.write_text('{"Username": "Al')
        bot.start()
        bot.wait_for_line("it was kept as")
        bot.stop()
        self.assertEqual((bot.profile_folder / "values.json.bad").read_text(), '{"Username": "Al')


class Refusals(unittest.TestCase):
    def expect_box(self, bot, title, text, *arguments, env=None):
        bot.start(*arguments, env=env, window="QMessageBox")
        self.assertEqual([window["title"] for window in bot.windows()], [f"QerlBot - {title}"])
        self.assertIn(text, bot.text("QMessageBox"))
        bot.click(("QMessageBox", "OK"))
        bot.wait_for_exit(1)

    def test_core_library(self):
        bot = Bot(self, start=False)
        (bot.scratch / "libgmp.so.10").write_text("not a library")
        self.expect_box(bot, "Bad Image", "libgmp", env={"LD_LIBRARY_PATH": str(bot.scratch)})
        library = bot.folder / "QerlBotCore.so"
        library.write_bytes(library.read_bytes() + b"\0")
        self.expect_box(bot, "Checksum mismatch", "older version of QerlBotCore.so")
        library.unlink()
        self.expect_box(bot, "Unable To Locate DLL", "QerlBotCore.so could not be found")

    def test_profile_name_that_is_a_path(self):
        bot = Bot(self, settings=None, start=False)
        for name in ("..", "../outside", "a\\b"):
            self.expect_box(bot, "Failed Init", name, name)
        self.assertFalse(bot.global_folder.exists())


class Passwords(unittest.TestCase):
    def run_once(self, bot, env=None):
        bot.start(env=env)
        bot.wait_for_line(CREDIT)
        self.assertEqual(bot.new_lines("passwords cannot"), [])
        self.assertNotIn(PASSWORD, bot.values_file.read_text())
        bot.stop()

    def test_fallback_file(self):
        bot = Bot(self, {"Password": PASSWORD}, start=False)
        for _ in range(2):
            self.run_once(bot)
            self.assertEqual(bot.secrets()["Password"], PASSWORD)
            self.assertEqual(stat.S_IMODE(bot.secrets_file.stat().st_mode), 0o600)

    def test_keyring(self):
        bot = Bot(self, {"Password": PASSWORD}, start=False)
        keyring = Keyring(self, bot)
        self.run_once(bot, keyring.env)
        self.assertIn(PASSWORD, keyring.contents())
        self.assertFalse(bot.secrets_file.exists())

        # What is stored while the keyring is away joins the rest with the next change.
        bot.configure({"IRC password": "meanwhile"})
        self.run_once(bot)
        bot.configure({"BotNet password": "afterwards"})
        self.run_once(bot, keyring.env)
        for secret in (PASSWORD, "meanwhile", "afterwards"):
            self.assertIn(secret, keyring.contents())
        self.assertFalse(bot.secrets_file.exists())

    def test_locked_keyring_keeps_its_passwords(self):
        bot = Bot(self, {"Password": PASSWORD}, start=False)
        keyring = Keyring(self, bot)
        self.run_once(bot, keyring.env)
        keyring.restart(unlocked=False)
        bot.configure({"IRC password": "meanwhile"})
        bot.start(env=keyring.env)
        bot.wait_for_line("the stored passwords cannot be read")
        bot.stop()
        self.assertEqual(bot.secrets(), {"IRC password": "meanwhile"})
        keyring.restart(unlocked=True)
        self.assertIn(PASSWORD, keyring.contents())

    def test_termination_while_start_up_waits_for_the_keyring(self):
        bot = Bot(self, start=False)
        keyring = Keyring(self, bot)
        keyring.freeze()
        bot.start(env=keyring.env, window=None)
        bot.process.wait_until((bot.global_folder / "Global Settings/values.json").exists, "loading to begin")
        bot.stop()
        self.assertRegex(bot.log(), "(?s)the stored passwords cannot be read.*Shutting down")
