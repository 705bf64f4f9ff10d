"""Slash commands, typed into the real program."""

import unittest

from support.bncs import BattleNet
from support.bot import Bot


class Commands(unittest.TestCase):
    def setUp(self):
        self.server = BattleNet(self)

    def start(self, name):
        self.server.add_account(name)
        bot = Bot(self, self.server.settings(name, "Lab") | {"Using third party server": True})
        bot.wait_until(lambda: name in bot.rows())
        return bot

    def test_two_programs_exchange_a_key_and_read_each_other(self):
        ann, bob = self.start("Ann"), self.start("Bob")
        ann.type("/randomize open sesame")
        ann.type("/makekey ours")
        bob.wait_for_line('DES key "ours" received')

        ann.type("/des meet at dawn")
        self.assertIn("DES", bob.wait_for_line("meet at dawn"))
        bob.type("/des bring the map")
        self.assertIn("DES", ann.wait_for_line("bring the map"))

        late = self.start("Late")
        ann.type("/des not for you")
        late.wait_for_line("Key not loaded")
        self.assertEqual(len(ann.new_lines("meet at dawn")), 1)
        self.assertNotIn("dawn", str(self.server.said()))
        for bot in (ann, bob):
            bot.stop()
            self.assertNotIn("sesame", bot.log())

    def test_rejoining_whispering_and_reconnecting(self):
        alice = self.server.add_user("Alice", "Lab")
        bot = self.start("Tester")
        bot.mark()
        bot.type("/rejoin")
        bot.wait_for_line("channel Lab")
        bot.wait_for_rows({"Alice", "Tester"})

        bot.type("/pinguser Alice")
        bot.wait_for_line("Alice has a ping time of 47ms")
        alice.say("/w Tester psst")
        bot.wait_for_line("psst")
        bot.type("/re yes?")
        self.server.wait_for_said("/w Alice yes?")

        bot.mark()
        bot.type("/reconnect")
        bot.wait_for_line("channel Lab")

    def test_commands_open_their_windows(self):
        bot = self.start("Tester")
        for line, window in (("/news", "frmNews"), ("/network", "frmDebug"), ("/profile Tester", "frmProfile")):
            bot.type(line)
            bot.wait_for_window(window)

    def test_a_generated_password_is_not_saved(self):
        bot = Bot(self)
        bot.type("/randsha1")
        bot.type("/ssr")
        bot.wait_for_line("SHA1:")
        bot.wait_for_line("SSR = True")
        bot.stop()
        self.assertNotIn("SHA1:", bot.log())
        bot.start()
        bot.wait_for_text("rtbChat", "SSR = True")
        self.assertNotIn("SHA1:", bot.text("rtbChat"))
