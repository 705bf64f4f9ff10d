"""Plug-ins in the running program: Tovrel against the loopback server, and the tests' own plug-in."""

import re
import shutil
import unittest

from support.bncs import BattleNet, Sid
from support.bot import Bot, build_folder
from support.wire import byte, code, dword, string

WINDOW = "Clan Management"
MEMBERS = [("Pell", 1, ""), ("Grum", 2, "Lab"), ("Tester", 4, "Lab"), ("Shana", 3, ""), ("Gorse", 2, "Trade")]


def member(name, rank, location=""):
    return string(name) + byte(rank, bool(location)) + string(location)


class TovrelTest(unittest.TestCase):
    def setUp(self):
        self.server = BattleNet(self)
        self.server.handlers[Sid.CLAN_MEMBERS] = lambda client, request: client.send(
            Sid.CLAN_MEMBERS, dword(request.dword()), byte(len(MEMBERS)), *(member(*entry) for entry in MEMBERS))
        self.server.handlers[Sid.CLAN_MOTD] = lambda client, request: client.send(
            Sid.CLAN_MOTD, dword(request.dword(), 0), string("Practice at eight."))
        self.bot = Bot(self, self.server.settings("Tester", "Lab", "W3XP"))
        self.me = self.server.wait_for_user("Tester", "Lab")
        self.me.client.send(Sid.CLAN_INFO, byte(0), code("Qerl"), byte(4))
        self.me.info("in the clan")
        self.bot.wait_for_line("in the clan")
        self.bot.choose("Plugins", "Tovrel...")
        self.wait_for_members("Tester", "Shana", "Grum", "Gorse", "Pell")

    def members(self):
        return self.bot.rows("lvwMembers", column=2)

    def wait_for_members(self, *names):
        self.bot.wait_until(lambda: self.members() == list(names), lambda: f"{names}, not {self.members()}")

    def choose(self, name, caption):
        self.bot.click("lvwMembers", self.members().index(name), right=True)
        self.bot.choose(caption)

    def test_manages_a_clan(self):
        bot, server = self.bot, self.server
        bot.wait_for_line(re.compile(r"Warcraft3 Tovrel v1\.01 built \w{3} [ \d]\d \d{4} \d\d:\d\d:\d\d$"))

        bot.type("/claninvite Newt")
        self.assertEqual(server.wait_for(Sid.CLAN_INVITE).data, dword(3) + string("Newt"))
        self.me.client.send(Sid.CLAN_INVITE, dword(3), byte(0))
        bot.wait_for_line("Newt has accepted your invitation")

        self.choose("Gorse", "Promote to Shaman")
        self.assertEqual(server.wait_for(Sid.CLAN_CHANGE_RANK).data, dword(4) + string("Gorse") + byte(3))
        self.me.client.send(Sid.CLAN_MEMBER_STATUS, member("Gorse", 3))
        self.wait_for_members("Tester", "Shana", "Gorse", "Grum", "Pell")
        self.choose("Grum", "Demote to Peon")
        self.assertEqual(server.wait_for(Sid.CLAN_CHANGE_RANK, count=2).data, dword(5) + string("Grum") + byte(1))
        self.choose("Grum", "Whois")
        server.wait_for_said("/whois Grum")

        for name, answer in ("Shana", "No"), ("Pell", "Yes"):
            self.choose(name, "Remove from clan")
            bot.click(("QMessageBox", answer))
        self.assertEqual(server.wait_for(Sid.CLAN_REMOVE).data, dword(6) + string("Pell"))
        bot.click("Disband Clan")
        bot.click(("QMessageBox", "Yes"))
        self.assertEqual(server.wait_for(Sid.CLAN_DISBAND).data, dword(7))

        bot.wait_for_text("txtMotd", "Practice at eight.")
        bot.set("txtMotd", "Practice at nine.", "plainText")
        bot.click((WINDOW, "OK"))
        self.assertEqual(server.wait_for(Sid.CLAN_SET_MOTD).data, dword(0) + string("Practice at nine."))
        bot.wait_for_window(WINDOW, False)

    def test_is_unloaded_with_its_window_open_by_command_and_at_shut_down(self):
        self.bot.type("/unloadplugin Tovrel.hxp")
        self.bot.wait_for_window(WINDOW, False)
        self.assertNotIn("Plugins", [item["text"] for item in self.bot.menu_items()])
        self.bot.type("/loadplugin Tovrel.hxp")
        self.bot.choose("Plugins", "Tovrel...")
        self.bot.wait_for_window("View Clan Rules")


class ProbeTest(unittest.TestCase):
    def start(self, settings):
        self.server = BattleNet(self)
        self.alice = self.server.add_user("Alice", "Lab")
        bot = Bot(self, self.server.settings("Tester", "Lab") | settings, start=False)
        shutil.copy(build_folder() / "tests/Probe.hxp", bot.folder)
        (bot.folder / "Notes.hxp").write_text("not a plug-in")
        bot.start()
        bot.wait_for_rows({"Alice", "Tester"})
        return bot

    def test_blocks_a_message_and_unloads_itself(self):
        bot = self.start({})
        bot.wait_for_line("Failed to load plugin Notes.hxp!")
        bot.wait_for_line("probe: connection 0 up")
        for text in "block one", "leave", "block two":
            self.alice.say(text)
        bot.wait_for_line("<Alice> block two")
        bot.wait_for_line("probe: gone")
        self.assertEqual(bot.new_lines("block one"), [])

    def test_sees_a_message_afterwards_when_events_are_delayed(self):
        bot = self.start({"Delay plugin events": True})
        self.alice.say("block one")
        bot.wait_for_line("<Alice> block one")
        bot.wait_for_line("Plugin requested an event block!")
        bot.stop()
        self.assertRegex(bot.log(), r"(?s)\] \* probe: started\n.*Shutting down.*\] \* probe: gone\n")
