"""A BotNet server for 127.0.0.1 that speaks protocol version 2, 3 or 4. It shares no code with the program."""

import itertools
import socket
from collections import defaultdict
from dataclasses import dataclass, field
from enum import IntEnum

from .loopback import LoopbackServer, Peer
from .processes import LOOPBACK
from .waiting import matches, wait_until
from .wire import BOTNET, byte, dword, string

PASSWORD = "open sesame"
BROADCAST, DATABASE, WHISPER = range(3)
ACCOUNT_LOGON, ACCOUNT_CHANGE, ACCOUNT_CREATE = range(3)
TRANSFER, SET_ENTRY, REMOVE_ENTRY = 1, 2, 3
TRANSFER_START, TRANSFER_END = 0, 2
WRITE_ACCESS = 3
LEFT = 7


class Bnc(IntEnum):
    KEEP_ALIVE = 0x00
    LOGON = 0x01
    STATS = 0x02
    DATABASE = 0x03
    USER = 0x06
    LOGOFF = 0x07
    VERSION = 0x0A
    CHAT = 0x0B
    ACCOUNT = 0x0D


@dataclass(eq=False)
class Member:
    """Someone on the BotNet: a connected client, or, with no `client`, a bot that a test plays."""

    server: "BotNet"
    id: int
    name: str = ""
    channel: str = "<Not logged on>"
    address: bytes = b"\xff" * 4
    account: str = ""
    database: str = ""
    client: Peer = None
    heard: list = field(default_factory=list)  # the text of every chat line

    def record(self):
        version = self.server.version
        rights = dword(WRITE_ACCESS, 0) if version >= 4 else b""
        database = string(self.database) if version >= 3 else b""
        return dword(self.id) + rights + string(self.name, self.channel) + self.address + string(self.account) + database

    def update(self, **changes):
        with self.server.lock:
            vars(self).update(changes)
            self.server.members[self.id] = self
            for client in self.server.watchers():
                if client is not self.client:
                    client.send(Bnc.USER, self.record())

    def say(self, text, distribution=DATABASE, emote=False, to=None):
        with self.server.lock:
            for other in self.server.members.values():
                if other is not self and (True, other.database == self.database, other is to)[distribution]:
                    other.heard.append(text)
                    if other.client:
                        other.client.send(Bnc.CHAT, dword(distribution, emote, self.id), string(text))

    def whisper(self, to, text, emote=False):
        self.say(text, WHISPER, emote, to)

    def wait_to_hear(self, pattern):
        return wait_until(lambda: [text for text in self.heard if matches(pattern, text)],
                          lambda: f"{pattern!r} among {self.heard}")[0]

    def quit(self):
        with self.server.lock:
            if self.server.members.pop(self.id, None):
                for client in self.server.watchers():
                    client.send(Bnc.LOGOFF, dword(self.id), byte(LEFT) if self.server.version >= 4 else b"")


class Client(Peer):
    def __init__(self, server, link):
        super().__init__(server, link)
        self.member = Member(server, next(server.ids), client=self)
        self.watching = False  # has asked for the users, and is told of changes

    def send_entry(self, command, name, letters=None, by=0):
        modern = self.server.version >= 4
        texts = [name] if letters is None else [name, letters]
        reason = string("") if modern or command == REMOVE_ENTRY else b""
        self.send(Bnc.DATABASE, dword(command), dword(by, 0) if modern else b"", string(*texts), reason)


def on_logon(client, data):
    data.string()
    accepted = data.string() == PASSWORD
    client.send(Bnc.LOGON, dword(accepted), socket.inet_aton(LOOPBACK))
    if accepted:
        client.send(Bnc.VERSION, dword(client.server.version))


def on_stats(client, data):
    name, channel, address = data.string(), data.string(), data.bytes(4)
    database = data.string().partition(" ")[0]
    data.dword()
    client.member.update(name=name, channel=channel, address=address, database=database)
    client.send(Bnc.STATS, dword(1))


def on_users(client, _):
    client.watching = True
    for member in sorted(client.server.members.values(), key=lambda member: member is not client.member):
        client.send(Bnc.USER, member.record())
    if client.server.version >= 4:
        client.send(Bnc.USER)


def on_database(client, _):
    marked = client.server.version >= 4
    if marked:
        client.send(Bnc.DATABASE, dword(TRANSFER, TRANSFER_START))
    for name, letters in client.server.databases[client.member.database].items():
        client.send_entry(SET_ENTRY, name, letters)
    # Before version 4, any other message marks the end.
    client.send(*((Bnc.DATABASE, dword(TRANSFER, TRANSFER_END)) if marked else (Bnc.KEEP_ALIVE,)))


def on_account(client, data):
    accounts = client.server.accounts
    command, name, password = data.dword(), data.string(), data.string()
    granted = name not in accounts if command == ACCOUNT_CREATE else accounts.get(name) == password
    if granted and command != ACCOUNT_LOGON:
        accounts[name] = data.string() if command == ACCOUNT_CHANGE else password
    client.send(Bnc.ACCOUNT, dword(command, granted))
    if granted and command == ACCOUNT_LOGON:
        client.member.account = name
        if client.member.name:
            client.member.update()


def on_chat(client, data):
    distribution, emote, target = data.dword(), data.dword(), data.dword()
    client.member.say(data.string(), distribution, emote, client.server.members.get(target))


class BotNet(LoopbackServer):
    """
        server = BotNet(self, version=4)
        anna = server.add_bot("AnnaBot", account="Anna")
        server.set_entry("troll*", "B")
        bot = Bot(self, server.settings())
        anna.whisper(server.wait_for_member(account="Tess"), "hello")
    """

    framing = BOTNET
    peer_class = Client
    HANDLERS = {Bnc.LOGON: on_logon, Bnc.STATS: on_stats, Bnc.DATABASE: on_database, Bnc.USER: on_users,
                Bnc.CHAT: on_chat, Bnc.ACCOUNT: on_account}

    def __init__(self, test=None, version=4, port=0):
        self.version = version
        self.ids = itertools.count(1)
        self.members = {}  # by id
        self.accounts = {}  # the passwords
        self.databases = defaultdict(dict)  # for each, the flag letters by name
        super().__init__(test, port)

    def settings(self, account="Tess", password="hush", database="main"):
        """A profile that logs on here."""
        return {"BotNet server": self.address, "BotNet password": PASSWORD, "BotNet database": f"{database} dbsecret",
                "BotNet account name": account, "BotNet account password": password}

    def add_bot(self, name, database="main", **fields):
        member = Member(self, next(self.ids))
        member.update(name=name, database=database, **fields)
        return member

    def set_entry(self, name, letters, database="main"):
        """None removes the entry."""
        with self.lock:
            if letters is None:
                del self.databases[database][name]
            else:
                self.databases[database][name] = letters
            for client in self.watchers():
                if client.member.database == database:
                    client.send_entry(REMOVE_ENTRY if letters is None else SET_ENTRY, name, letters)

    def wait_for_member(self, **fields):
        def found():
            with self.lock:
                return [member for member in self.members.values() if fields.items() <= vars(member).items()]
        return wait_until(found, f"a member with {fields}")[0]

    def watchers(self):
        return [client for client in self.peers if client.watching and client.connected]

    def closed(self, client):
        client.member.quit()
