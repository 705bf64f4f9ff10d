"""What other users and the server do in a channel, as the window shows it."""

import unittest

from support.bncs import BattleNet, Flags
from support.bot import Bot
from support.driver import Run

# Another client's delivery of the DES key "pact", and the words "at dawn" under that key.
KEY_DELIVERY = bytes.fromhex("bbb986b282a9a68b8ba088b891b5b38ebfa29ca1918fbc81ada4a9bcb4b79781a198b7903d")
ENCIPHERED = bytes.fromhex("bbb89facb39881a69ea9aba98f92a98bbd8e8bacbfb5a5a5bfbcbe8791")


class ChannelEvents(unittest.TestCase):
    def setUp(self):
        self.server = BattleNet(self)
        self.alice = self.server.add_user("Alice", "Lab", flags=Flags.OPERATOR)
        self.bob = self.server.add_user("Bob", "Lab")
        self.server.add_account("Tester")
        self.bot = Bot(self, self.server.settings("Tester", "Lab"))
        self.bot.wait_for_rows({"Alice", "Bob", "Tester"})
        self.bot.mark()

    def test_whisper_and_emote(self):
        self.bob.say("/w Tester psst")
        self.bob.say("/me waves")
        self.assertEqual(self.bot.wait_for_runs("<From: Bob> psst")[-2:],
                         [Run("Bob", "#32ff96", False), Run("> psst", "#bebebe", False)])
        self.assertIn(Run("Bob waves", "#32ff96", False), self.bot.wait_for_runs("<Bob waves>"))

    def test_a_new_operator_moves_up_the_list(self):
        self.bot.wait_for_rows(["Alice", "Tester", "Bob"])
        self.bob.set_flags(Flags.OPERATOR)
        self.bot.wait_for_line("User update: Bob now has flags 2.")
        self.bot.wait_for_rows(["Alice", "Bob", "Tester"])

    def test_a_kick_is_answered_by_a_rejoin(self):
        self.alice.say("/kick Tester")
        self.bot.wait_for_line("Tester was kicked out of the channel by Alice.")
        self.bot.wait_for_line("Alice kicked you out of the channel!")
        self.bot.wait_for_line("channel The Void.")
        self.bot.wait_for_line("Joining private channel Lab.")
        self.bot.wait_for_rows({"Alice", "Bob", "Tester"})

    def test_an_enciphered_whisper_that_follows_its_key(self):
        for line in ENCIPHERED, KEY_DELIVERY, ENCIPHERED:
            self.bob.say("/w Tester " + line.decode("latin-1"))
        self.bot.wait_for_line("<From: Bob> (Key not loaded)")
        self.bot.wait_for_line('<From: Bob> (DES key "pact" received)')
        self.bot.wait_for_line("<From: Bob> (DES) at dawn")
