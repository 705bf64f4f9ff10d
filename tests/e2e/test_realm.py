"""From the chat logon to the realm, a character, a game and the chat in it."""

import unittest

from support import proxies
from support.bncs import BattleNet
from support.bot import Bot
from support.game_server import GameServer, Request
from support.realm import Realm


class Realms(unittest.TestCase):
    def log_on(self, settings=None, **options):
        server = BattleNet(self)
        realm = Realm(self, server, **options)
        realm.add_character("Frost")
        bot = Bot(self, server.settings(product="D2XP") | realm.settings() | (settings or {}))
        bot.wait_for_line("Frost, a level 12 expansion sorceress")
        bot.wait_for_line("Welcome to the loopback realm.")
        server.wait_for_user("Tester", "Lab")
        return bot, realm

    def play(self, compressed, settings=None):
        game = GameServer(self, compressed)
        bot, _ = self.log_on(settings, game_server=game)
        bot.type("/mcpmakegame 1")
        bot.wait_for_line("Alice (a level 30 druid) is in the game.")
        bot.wait_for_line("Game setup received.")
        self.assertEqual(bool(bot.new_lines("Compression is disabled.")), not compressed)

        bot.type("/d2gs hello there")
        player = game.wait_for(Request.CHAT, b"hello there").peer
        bot.wait_for_line("(D2GS) <Frost> hello there")
        speech = "Stay awhile and listen. " * 10 + "Well?"  # needs a chunk with the long header
        player.hear("Alice", speech)
        bot.wait_for_line(f"(D2GS) <Alice> {speech}")

        bot.type("/mcpleavegame")
        bot.wait_for_line("Disconnected from D2GS!")
        bot.type("/mcpjoingame")
        bot.wait_for_line("Game setup received.", count=2)
        return bot

    def test_compressed_game(self):
        self.play(compressed=True)

    def test_uncompressed_game(self):
        self.play(compressed=False)

    def test_through_a_proxy(self):
        bot = self.play(compressed=True, settings=proxies.socks5(self))
        self.assertEqual(len(bot.new_lines("SOCKS5 accepted connection!")), 2)  # not for the game

    def test_new_character_and_new_connection(self):
        bot, realm = self.log_on()
        bot.type("/mcpmakechar Oak druid")
        bot.wait_for_line("Oak, a level 1 expansion druid")
        bot.type("/mcpmakegame 0")
        bot.wait_for_line("You should reconnect to the realm")
        bot.type("/realm")
        bot.wait_for_line("Welcome to the loopback realm.", count=2)
        self.assertEqual(len(realm.peers), 2)
