"""A Diablo II game server for 127.0.0.1, with one game in which Alice is waiting."""

import contextlib
import re
import secrets
from enum import IntEnum
from pathlib import Path

from .loopback import LoopbackServer, Peer
from .waiting import wait_until
from .wire import byte, dword, raw, string, word

PORT = 4000  # a realm cannot name another
CODES = re.findall("[01]+", Path(__file__).with_name("game_codes.inc").read_text())
TALK = 1
ALICE, PLAYER = 7, 8  # unit ids


class Request(IntEnum):
    WALK = 0x01
    BUBBLE = 0x14
    CHAT = 0x15
    JOIN = 0x68
    LEAVE = 0x69
    ENTER = 0x6B
    PING = 0x6D


SIZES = {Request.WALK: 4, Request.JOIN: 36, Request.LEAVE: 0, Request.ENTER: 0, Request.PING: 12}


def chunk(data):
    bits = "".join(CODES[value] for value in data)
    body = bytes(int(bits[at:at + 8].ljust(8, "0"), 2) for at in range(0, len(bits), 8))
    return (byte(len(body) + 1) if len(body) < 0xEF else (0xF000 | len(body) + 2).to_bytes(2, "big")) + body


def player_in_game(unit, name, kind, level):
    return byte(0x5B) + word(28) + dword(unit) + byte(kind) + raw(name).ljust(16, b"\0") + word(level, 0)


class Player(Peer):
    character = None

    def send_packets(self, *packets):
        data = b"".join(packets)
        self.send_raw(chunk(data) if self.server.compressed else data)

    def hear(self, name, text):
        self.send_packets(byte(0x26, TALK) + bytes(8) + string(name, text))

    def read_request(self):
        id = Request(self.read(1)[0])
        if id in SIZES:
            return id, self.read(SIZES[id])
        data = self.read(2)
        while not data[2:].endswith(bytes(3)):
            data += self.read(1)
        return id, data


def join(player, reader):
    game_hash, token = reader.dword(), reader.word()
    player.character = player.server.admitted.pop((token, game_hash))
    assert reader.rest[-16:] == raw(player.character.name).ljust(16, b"\0")
    player.send_packets(byte(0x01) + bytes(8), byte(0x00), byte(0x02))


def enter(player, _):
    name, kind, level, _ = player.character
    player.send_packets(byte(0x0B, 0) + dword(PLAYER), player_in_game(ALICE, "Alice", 5, 30),
                        player_in_game(PLAYER, name, kind, level), byte(0x04))


def chat(player, reader):
    reader.word()
    player.hear(player.character.name, reader.string())


class GameServer(LoopbackServer):
    peer_class = Player
    HANDLERS = {
        Request.JOIN: join,
        Request.ENTER: enter,
        Request.CHAT: chat,
        Request.LEAVE: lambda player, _: player.drop(),
    }

    def __init__(self, test=None, compressed=True):
        self.compressed = compressed
        self.admitted = {}
        start = super().__init__

        def listen():  # another run of the tests may be holding the port
            with contextlib.suppress(OSError):
                start(test, PORT)
                return True
        wait_until(listen, f"port {PORT} to be free")

    def admit(self, character):
        """Returns the token and the hash with which the character may join."""
        key = secrets.randbits(16), secrets.randbits(32)
        self.admitted[key] = character
        return key

    def serve(self, player):
        player.send_raw(byte(0xAF, self.compressed))
        while True:
            self.dispatch(player, *player.read_request())
