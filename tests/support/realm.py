"""A Diablo II realm for 127.0.0.1. It adds itself to a BattleNet, which then hands out tickets to it."""

import os
import socket
from collections import namedtuple
from enum import IntEnum

from .bncs import Sid
from .bncs.hashes import double_hash, xsha1
from .loopback import LoopbackServer
from .processes import LOOPBACK
from .wire import LENGTH_FIRST, byte, dword, string, word

TITLE, PASSWORD = "Loopback", "password"
EXPANSION = 0x20
NEVER = 0x7FFFFFFF
OK, NO_CHAT_CONNECTION, NO_SUCH_GAME, NO_SUCH_CHARACTER, LOGON_FAILED = 0, 2, 0x2A, 0x46, 0x80000002


class Mcp(IntEnum):
    STARTUP = 0x01
    CREATE_CHARACTER = 0x02
    CREATE_GAME = 0x03
    JOIN_GAME = 0x04
    CHARACTER_LOGON = 0x07
    MOTD = 0x12
    CHARACTER_LIST = 0x19


class Character(namedtuple("Character", "name kind level flags")):
    def portrait(self):
        blank = b"\xff" * 11
        return (b"\x84\x80" + blank + byte(self.kind + 1) + blank + byte(self.level, 0x81 | self.flags) +
                b"\x80\x80\x80\xff\xff\xff")


def startup(client, reader):
    known = (reader.bytes(64), reader.string()) in client.server.tickets
    client.send(Mcp.STARTUP, dword(OK if known else NO_CHAT_CONNECTION))


def character_list(client, reader):
    characters = client.server.characters.values()
    client.send(Mcp.CHARACTER_LIST, word(reader.dword()), dword(len(characters)), word(len(characters)),
                *(dword(NEVER) + string(character.name, character.portrait()) for character in characters))


def create_character(client, reader):
    kind, flags = reader.dword(), reader.word()
    client.server.add_character(reader.string(), kind, 1, flags)
    client.send(Mcp.CREATE_CHARACTER, dword(OK))


def character_logon(client, reader):
    client.character = client.server.characters.get(reader.string().lower())
    client.send(Mcp.CHARACTER_LOGON, dword(OK if client.character else NO_SUCH_CHARACTER))


def create_game(client, reader):
    request = reader.bytes(9)[:2]
    client.server.games.add((reader.string(), reader.string()))
    client.send(Mcp.CREATE_GAME, request, word(1, 0), dword(OK))


def join_game(client, reader):
    request = reader.bytes(2)
    if (reader.string(), reader.string()) not in client.server.games:
        client.send(Mcp.JOIN_GAME, request, bytes(12), dword(NO_SUCH_GAME))
        return
    token, game_hash = client.server.game_server.admit(client.character)
    client.send(Mcp.JOIN_GAME, request, word(token, 0), socket.inet_aton(LOOPBACK), dword(game_hash, OK))


class Realm(LoopbackServer):
    framing = LENGTH_FIRST
    HANDLERS = {
        Mcp.STARTUP: startup,
        Mcp.CREATE_CHARACTER: create_character,
        Mcp.CREATE_GAME: create_game,
        Mcp.JOIN_GAME: join_game,
        Mcp.CHARACTER_LOGON: character_logon,
        Mcp.MOTD: lambda client, _: client.send(Mcp.MOTD, byte(0), string("Welcome to the loopback realm.")),
        Mcp.CHARACTER_LIST: character_list,
    }

    def __init__(self, test, chat_server, game_server=None):
        self.game_server = game_server
        self.tickets = set()
        self.characters = {}  # by lower-case name
        self.games = set()  # of name and password
        super().__init__(test)
        chat_server.handlers[Sid.REALM_LOGON] = self._issue_ticket

    def settings(self):
        return {"Realm name": TITLE, "Using third party server": True}

    def add_character(self, name, kind=1, level=12, flags=EXPANSION):
        self.characters[name.lower()] = Character(name, kind, level, flags)

    def serve(self, client):
        assert client.read(1) == b"\x01"
        super().serve(client)

    def _issue_ticket(self, chat, reader):
        cookie, proof = reader.dword(), reader.bytes(20)
        if proof != double_hash(cookie, chat.token, xsha1(PASSWORD)) or reader.string() != TITLE:
            chat.send(Sid.REALM_LOGON, dword(cookie, LOGON_FAILED))
            return
        head, tail = dword(cookie) + os.urandom(12), os.urandom(48)
        self.tickets.add((head + tail, chat.account.name))
        address = socket.inet_aton(LOOPBACK) + self.port.to_bytes(2, "big") + bytes(2)
        chat.send(Sid.REALM_LOGON, head, address, tail, string(chat.account.name))
