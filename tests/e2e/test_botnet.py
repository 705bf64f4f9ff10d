"""The BotNet: its users and database at each protocol version, and the WebChannel relay."""

import re
import socket
import unittest

from support.bncs import BattleNet, Event, Flags
from support.bot import Bot
from support.botnet import BotNet

COMPLAINT = re.compile("Error|Unrecognized|Failed")
UNFILTERED = {"Spam filter": False}  # it would hold back the notices, which come in bursts here


class BotNetTest(unittest.TestCase):
    def setUp(self):
        self.battle_net = BattleNet(self)
        self.battle_net.add_account("Tester")
        self.alice = self.battle_net.add_user("Alice", "Lab")

    def start(self, server, settings=None):
        profile = self.battle_net.settings("Tester", "Lab") | server.settings() | UNFILTERED
        bot = Bot(self, profile | (settings or {}))
        bot.wait_for_line("Successfully logged on to BotNet account!")
        return bot, server.wait_for_member(account="Tess", name="Tester", channel="Lab")


class KeepingInStep(BotNetTest):
    def keep_in_step(self, version):
        server = BotNet(self, version)
        anna = server.add_bot("AnnaBot", account="Anna")
        server.set_entry("troll*", "B")
        server.set_entry("alice", "AS")
        bot, me = self.start(server, {"BotNet database mask": "*"})
        self.assertEqual(server.accounts, {"Tess": "hush"})
        self.assertEqual(me.address, socket.inet_aton("127.0.0.1"))
        bot.wait_for_rows({"Anna", "Tess"}, "lvwBotnet")

        bob = server.add_bot("BobBot")
        bot.wait_for_line(f"*BobBot%{bob.id} joined the BotNet")
        bob.update(account="Bob")
        anna.quit()
        bot.wait_for_line(f"Anna (*AnnaBot%{anna.id}) left the BotNet.")
        bot.wait_for_rows({"Bob", "Tess"}, "lvwBotnet")

        server.set_entry("troll*", "BZ")
        server.set_entry("alice", None)
        bot.wait_for_line("Database entry modified: troll*: B => BZ.")
        bot.wait_for_line("Database entry removed: alice: AS.")
        bot.type("/find Trollface")
        bot.wait_for_line("troll* => BZ")

        bob.whisper(me, "are you there?")
        bot.wait_for_line("(BotNet) <From: Bob> are you there?")
        bot.type("/bnr I am")
        bob.wait_to_hear("I am")

        bot.type("/join Elsewhere")
        server.wait_for_member(account="Tess", channel="Elsewhere")
        self.assertEqual(bot.new_lines(COMPLAINT), [])

        me.client.drop()
        again = server.wait_for_member(account="Tess", id=bob.id + 1)
        bot.wait_for_line(re.compile(rf"%{again.id}\)? is on the BotNet"))
        bot.wait_for_rows({"Bob", "Tess"}, "lvwBotnet")

    def test_version_2(self):
        self.keep_in_step(2)

    def test_version_3(self):
        self.keep_in_step(3)

    def test_version_4(self):
        self.keep_in_step(4)

    def test_the_database_silences_a_user_in_the_base_channel(self):
        server = BotNet(self)
        server.set_entry("troll*", "B")
        troll = self.battle_net.add_user("Trollface", "Lab")
        bot, _ = self.start(server, {"Channel base": "Lab", "Database base": "main"})
        bot.wait_for_line("Database downloaded.")
        bot.wait_for_rows({"Alice", "Tester", "Trollface"})
        troll.say("rubbish")
        self.alice.say("sense")
        bot.wait_for_line("<Alice> sense")

        server.set_entry("troll*", None)
        bot.wait_for_line("Database entry removed")
        troll.say("sorry")
        bot.wait_for_line("<Trollface> sorry")
        self.assertEqual(bot.new_lines("rubbish"), [])


class WebChannel(BotNetTest):
    def link(self, settings=None):
        server = BotNet(self)
        self.bot, self.me = self.start(server, {"WebChannel": True, "WebChannel chat": True,
                                                "WebChannel master": "1001"} | (settings or {}))
        self.bot.wait_for_rows({"Alice", "Tester"})
        self.service = server.add_bot("Relay", account="Discord")
        self.service.wait_to_hear("chaton")

    def test_the_channel_and_the_web_hear_each_other(self):
        self.link()
        self.service.wait_to_hear(re.compile(r"^event 7 \w+ \w+ \w+ Tester Lab$"))
        self.service.wait_to_hear(re.compile(r"^event 1 0 2f \w+ Alice RATS"))
        self.alice.say("hello web")
        self.service.wait_to_hear(re.compile(r"^event 5 0 2f \w+ Alice hello web$"))

        self.service.whisper(self.me, "chat 77 David#4321 hello channel")
        self.service.wait_to_hear(re.compile(r"^event 0 \w+ \w+ \w+ Tester <David#4321> hello channel$"))
        self.service.whisper(self.me, "chat 77 David#4321 waves", emote=True)
        self.battle_net.wait_for_said("waves")
        self.assertEqual(self.alice.events[-2:], [(Event.TALK, "Tester", "<David#4321> hello channel"),
                                                  (Event.EMOTE, "Tester", "<David#4321> waves")])

    def test_only_the_master_chooses_a_command(self):
        self.link({"WebChannel chat format": "msg"})
        # A speaker is exempt from the flood rule, so no line is held back or throttled.
        self.battle_net.users["tester"].set_flags(Flags.OPERATOR | Flags.SPEAKER)
        self.service.wait_to_hear(re.compile(r"^event 9 6 "))
        earlier = len(self.battle_net.said())

        paddings = ["", " ", "~", "\t", "x\r\n"]
        paddings += ["x" * length + gap for length in (*range(200, 226), *range(436, 448)) for gap in ("", " ", "  ")]
        for padding in paddings:
            for emote in (False, True):
                self.service.whisper(self.me, f"chat 77 Mallory#1001 {padding}/ban Alice", emote)
        self.service.whisper(self.me, "chat 1001 Boss#1 ~/kick Alice")
        self.battle_net.wait_for_said("/kick Alice")

        said = self.battle_net.said()[earlier:]
        self.assertGreater(len(said), 2 * len(paddings))
        self.assertEqual([line for line in said if line.startswith("/") and not line.startswith("/me ")],
                         ["/kick Alice"])
