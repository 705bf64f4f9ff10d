import itertools
import secrets

from ..loopback import LoopbackServer, Peer
from ..waiting import matches, wait_until
from ..wire import BNCS, dword, string
from . import files, gateway, icons, logon, requests
from .chat import PUBLIC, SILENT, VOID, Channel, User
from .commands import COMMANDS
from .constants import FILE_TIME, PRODUCTS, Sid

UNDISCLOSED = 0xBAADF00D
CLIENT_PING = 31


def plain_statstring(product):
    backwards = product[::-1]
    if product in ("STAR", "SEXP", "JSTR", "W2BN"):
        return f"{backwards} 0 0 0 0 0 0 0 0 {backwards}"
    return backwards + (" 1R3W 0" if product in ("WAR3", "W3XP") else "")


def chat_event(event, flags, ping, name, text):
    """A whole message, for send_raw."""
    return BNCS.pack(Sid.CHAT_EVENT, dword(event, flags, ping, 0, UNDISCLOSED, UNDISCLOSED) + string(name, text))


class Client(Peer):
    def __init__(self, server, link):
        super().__init__(server, link)
        self.token = secrets.randbits(32)
        self.product = "STAR"
        self.legacy = self.text_mode = False
        self.claimed = self.exchange = None  # while an NLS proof is due
        self.account = None  # once logged on
        self.user = None  # once in chat

    def send_event(self, event, flags, ping, name, text):
        self.send_raw(gateway.event_line(event, flags, name, text) if self.text_mode
                      else chat_event(event, flags, ping, name, text))

    def enter_chat(self, statstring=""):
        names = itertools.chain([self.account.name], (f"{self.account.name}#{n}" for n in itertools.count(2)))
        name = next(name for name in names if name.lower() not in self.server.users)
        self.user = User(self.server, name, statstring or plain_statstring(self.product), 0, CLIENT_PING, self)
        self.server.users[name.lower()] = self.user
        return self.user

    def set_product(self, product):
        if self.user.statstring == plain_statstring(self.product):
            self.user.statstring = plain_statstring(product)
        self.product = product

    def first_join(self, name):
        self.server.channel(name).flags |= PUBLIC
        self.user.join(name)
        self.user.info("Welcome to the loopback server.")


class BattleNet(LoopbackServer):
    """Speaks the binary protocol, the text gateway and the file transfer on one port.

        server = BattleNet(self)
        alice = server.add_user("Alice", "Lab")
        bot = Bot(self, server.settings("Tester", "Lab"))
        me = server.wait_for_user("Tester", "Lab")   # me.client.send(id, ...), me.client.drop(), me.info(text)
        alice.say("/w Tester hello")
    """

    framing = BNCS
    peer_class = Client
    HANDLERS = logon.HANDLERS | requests.HANDLERS | files.HANDLERS | gateway.HANDLERS

    def __init__(self, test=None, port=0, logon_type=None):
        self.logon_type = logon_type  # None: NLS for Warcraft III, and X-SHA1 for the rest
        self.accounts = {}  # these three by lower-case name
        self.users = {}
        self.channels = {VOID.lower(): Channel(VOID, PUBLIC | SILENT)}
        self.public_channels = ["Chat", "Lobby", "Newcomers", "Strategy", "Support", "Trade"]
        self.commands = dict(COMMANDS)
        self.files = icons.standard_files()
        self.file_time = FILE_TIME
        super().__init__(test, port)

    def settings(self, name="Tester", channel="Lab", product="STAR", password="secret"):
        """A profile that logs on here."""
        return {"Connect to Battle.net": True, "Server": self.address, "Username": name, "Password": password,
                "Product": PRODUCTS.index(product) + 1, "Home channel": channel}

    def account(self, name):
        return self.accounts.get(name.lower())

    def channel(self, name):
        return self.channels.setdefault(name.lower(), Channel(name))

    def add_account(self, name, password="secret"):
        return self.accounts.setdefault(name.lower(), logon.Account.with_password(name, password))

    def add_user(self, name, channel="Lab", product="STAR", flags=0, ping=47, statstring=None):
        """A user for the test to play."""
        with self.lock:
            self.accounts.setdefault(name.lower(), logon.Account(name))
            user = self.users[name.lower()] = User(self, name, statstring or plain_statstring(product), flags, ping)
            user.join(channel)
            return user

    def wait_for_user(self, name, channel):
        def arrived():
            with self.lock:
                user = self.users.get(name.lower())
                return user if user and user.channel is self.channel(channel) else None
        return wait_until(arrived, f"{name} to be in {channel}")

    def said(self):
        """Every chat line and command that clients have sent."""
        return [message.data.rstrip(b"\0").decode("latin-1") for message in self.received
                if message.id in (Sid.CHAT_COMMAND, Sid.TEXT_LINE)]

    def wait_for_said(self, pattern):
        return wait_until(lambda: [line for line in self.said() if matches(pattern, line)],
                          lambda: f"{pattern!r} among {self.said()}")[0]

    def run_command(self, user, line):
        keyword, _, rest = line[1:].partition(" ")
        if command := self.commands.get(keyword.lower()):
            command(user, rest)
        else:
            user.error("That is not a valid command.")

    def serve(self, client):
        {1: super().serve, 2: files.serve, 3: gateway.serve}[client.read(1)[0]](client)

    def closed(self, client):
        if client.user:
            client.user.quit()
