"""The main road: logging on to Battle.net, joining a channel, reading and talking."""

import re
import unittest

from support.bncs import BattleNet, Flags, Sid
from support.bncs.hashes import xsha1
from support.bot import Bot
from support.keyring import Keyring
from support.waiting import wait_until

THIRD_PARTY = {"Using third party server": True}
COMPLAINT = re.compile("Error|Unrecognized|Warning|out of sequence|could not prove", re.IGNORECASE)


class ChatTest(unittest.TestCase):
    def setUp(self):
        self.server = BattleNet(self)
        self.alice = self.server.add_user("Alice", "Lab", "W3XP", Flags.OPERATOR)

    def start(self, product="STAR", settings=None):
        return Bot(self, self.server.settings("Tester", "Lab", product) | (settings or {}))

    def converse(self, bot):
        bot.wait_for_rows({"Alice", "Tester"})
        self.alice.say("good evening")
        bot.wait_for_line("<Alice> good evening")
        bot.type("hello there")
        self.server.wait_for_said("hello there")
        bot.wait_for_line("<Tester> hello there")
        self.assertEqual(bot.new_lines(COMPLAINT), [])


class FirstLogon(ChatTest):
    def create_account_and_converse(self, product, logon_message, settings=None):
        bot = self.start(product, settings)
        bot.wait_for_line("Successfully created account Tester!")
        self.converse(bot)
        self.assertTrue(self.server.account("Tester").has_password("secret"))
        self.assertEqual(len(self.server.messages(logon_message)), 2)
        self.assertNotIn("secret", bot.log() + bot.values_file.read_text())

    def test_xsha1(self):
        self.create_account_and_converse("STAR", Sid.LOGON_RESPONSE)

    def test_xsha1_after_the_legacy_opening(self):
        self.create_account_and_converse("SSHR", Sid.LOGON_RESPONSE)
        self.assertEqual(self.server.messages(Sid.AUTH_INFO), [])

    def test_nls(self):
        self.create_account_and_converse("W3XP", Sid.NLS_LOGON)

    def test_pre_hashed_password(self):
        self.create_account_and_converse("SEXP", Sid.LOGON_RESPONSE, {"Password": "SHA1:" + xsha1("secret").hex()})

    def test_third_party_xsha1(self):
        self.create_account_and_converse("D2XP", Sid.LOGON_RESPONSE, THIRD_PARTY)

    def test_third_party_legacy_opening(self):
        self.create_account_and_converse("DRTL", Sid.LOGON_RESPONSE, THIRD_PARTY)

    def test_third_party_nls(self):
        self.create_account_and_converse("WAR3", Sid.NLS_LOGON, THIRD_PARTY)


class KnownAccount(ChatTest):
    def setUp(self):
        super().setUp()
        self.server.add_account("Tester")

    def test_text_gateway(self):
        self.converse(self.start("CHAT"))

    def test_wrong_password_creates_no_account(self):
        for product, line in (("STAR", "Logon failed - password is invalid!"),
                              ("W3XP", "Logon proof failed - invalid password!")):
            bot = self.start(product, {"Password": "guess"})
            bot.wait_for_line(line)
            bot.stop()
        self.assertEqual(self.server.messages(Sid.CREATE_ACCOUNT) + self.server.messages(Sid.NLS_CREATE), [])

    def test_password_from_the_keyring(self):
        bot = Bot(self, self.server.settings(), start=False)
        keyring = Keyring(self, bot)
        for _ in range(2):  # the first start moves it there
            bot.start(env=keyring.env)
            bot.wait_for_rows({"Alice", "Tester"})
            bot.stop()
            wait_until(lambda: "tester" not in self.server.users)
        self.assertEqual(bot.secrets(), {})

    def return_after_a_drop(self, product, settings=None):
        bob = self.server.add_user("Bob", "Elsewhere")
        bot = self.start(product, {"Reconnect delta": 3} | (settings or {}))
        bot.wait_for_rows({"Alice", "Tester"})
        bot.type("/join Elsewhere")
        bot.wait_for_rows({"Bob", "Tester"})

        self.server.users["tester"].client.drop()
        bot.wait_for_line("Joining private channel Elsewhere.", count=2)
        bob.say("welcome back")
        bot.wait_for_line("<Bob> welcome back")
        bot.wait_for_rows({"Bob", "Tester"})

    def test_return_after_a_drop(self):
        self.return_after_a_drop("STAR")

    def test_return_after_a_drop_on_a_third_party_server(self):
        self.return_after_a_drop("W3XP", THIRD_PARTY)

    def test_return_after_a_drop_on_the_text_gateway(self):
        self.return_after_a_drop("CHAT")
