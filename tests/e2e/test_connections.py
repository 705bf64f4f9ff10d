"""Getting to the server, through real proxies too, and coming back when the connection breaks."""

import socket
import threading
import unittest

from support import proxies
from support.bncs import BattleNet
from support.bot import Bot
from support.processes import LOOPBACK, free_port
from support.waiting import PATIENCE, wait_until
from support.wire import dword

QUICK = {"Reconnect delta": "3"}


class Proxies(unittest.TestCase):
    def log_on_through(self, proxy, line, host=LOOPBACK):
        server = BattleNet(self)
        alice = server.add_user("Alice")
        bot = Bot(self, server.settings() | proxy | {"Server": f"{host}:{server.port}"})
        bot.wait_for_line(line)
        server.wait_for_user("Tester", "Lab")
        alice.say("through the tunnel")
        bot.wait_for_line("through the tunnel")

    def test_socks5(self):
        self.log_on_through(proxies.socks5(self), "SOCKS5 accepted connection!")

    def test_socks5_with_a_password(self):
        self.log_on_through(proxies.socks5(self, "me", "sesame"), "Attempting secure authentication...")

    def test_socks4_to_a_name(self):
        self.log_on_through(proxies.socks4(self), "SOCKS4 accepted connection!", host="localhost")

    def test_http(self):
        self.log_on_through(proxies.http(self), "HTTP accepted connection!")

    def test_fallback_from_socks5_to_socks4(self):
        self.log_on_through(proxies.socks4(self) | QUICK | {"SOCKS method": 5}, "SOCKS4 accepted connection!")

    def test_wrong_password(self):
        server = BattleNet(self)
        bot = Bot(self, server.settings() | proxies.socks5(self, "me", "sesame") | {"SOCKS password": "wrong"})
        bot.wait_for_line("SOCKS5 connection refused!")
        self.assertEqual(server.peers, [])


class SilentToTheFirst(BattleNet):
    """Sends its first client `greeting`, then neither reads nor writes nor closes."""

    greeting = b""

    def __init__(self, test):
        super().__init__(test)
        self._released = threading.Event()
        test.addCleanup(self._released.set)

    def serve(self, client):
        if client is not self.peers[0]:
            return super().serve(client)
        if self.greeting:
            client.send_raw(self.greeting)
        self._released.wait()


class DeadAfterOneMessage(SilentToTheFirst):
    """Sends its first client a message that makes it hang up."""

    greeting = b"\xff\x00\x00\x00"


class Reconnects(unittest.TestCase):
    def test_after_a_refusal(self):
        template = BattleNet(self).settings()
        port = free_port()
        bot = Bot(self, template | QUICK | {"Server": f"{LOOPBACK}:{port}"})
        bot.wait_for_line("Battle.net refused connection!")
        BattleNet(self, port).wait_for_user("Tester", "Lab")

    def test_after_a_reset_and_after_a_close(self):
        server = BattleNet(self)
        bot = Bot(self, server.settings() | QUICK)
        for count, reset in enumerate((True, False), 1):
            server.wait_for_user("Tester", "Lab").client.drop(reset)
            bot.wait_for_line("Connected to Battle.net!", count + 1)
        server.wait_for_user("Tester", "Lab")

    def test_after_a_peer_that_never_closes(self):
        server = DeadAfterOneMessage(self)
        bot = Bot(self, server.settings() | QUICK)
        bot.wait_for_line("Invalid BNCS message received")
        server.wait_for_user("Tester", "Lab")
        self.assertTrue(server.peers[0].connected)


    def test_after_a_peer_that_accepts_and_never_answers(self):
        server = SilentToTheFirst(self)
        bot = Bot(self, server.settings() | QUICK)
        # The logon is given a minute.
        wait_until(lambda: bot.new_lines("Logon to Battle.net timed out!"), "the logon to time out", PATIENCE + 60)
        server.wait_for_user("Tester", "Lab")
        self.assertTrue(server.peers[0].connected)


class Datagrams(unittest.TestCase):
    def test_a_ping_arrives(self):
        port = free_port(socket.SOCK_DGRAM)
        bot = Bot(self, {"Disable UDP": False, "UDP port": port})
        bot.wait_for_line("UDP communication subsystem online.")
        with socket.socket(type=socket.SOCK_DGRAM) as player:
            player.sendto(dword(3, 0), (LOOPBACK, port))
            bot.wait_for_line(f"UDP ping received from {LOOPBACK}:{player.getsockname()[1]}.")
