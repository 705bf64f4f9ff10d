"""Users and channels."""

from dataclasses import dataclass, field

from .constants import Event, Flags

PUBLIC, SILENT = 0x01, 0x08
VOID = "The Void"


@dataclass
class Channel:
    name: str
    flags: int = 0
    users: list = field(default_factory=list)
    banned: set = field(default_factory=set)

    def audience(self, user):
        """Who sees this user, itself included."""
        return [user] if self.flags & SILENT else list(self.users)

    def info(self, text):
        for user in self.users:
            user.info(text)


class User:
    """Someone in chat: a connected client, or, with no `client`, a user that a test plays."""

    def __init__(self, server, name, statstring, flags=0, ping=0, client=None):
        self.server, self.client = server, client
        self.name, self.statstring, self.flags, self.ping = name, statstring, flags, ping
        self.channel = None
        self.away = ""
        self.squelched = set()
        self.events = []  # (event, name, text) of all that this user was told

    def tell(self, event, about, text, flags=None):
        """Sends this user one chat event about another, or about nobody."""
        name, own_flags, ping = (about.name, about.flags, about.ping) if about else ("", 0, 0)
        if about in self.squelched:
            if event in (Event.TALK, Event.EMOTE, Event.WHISPER):
                return
            own_flags |= Flags.SQUELCHED
        self.events.append((event, name, text))
        if self.client:
            self.client.send_event(event, own_flags if flags is None else flags, ping, name, text)

    def info(self, text):
        self.tell(Event.INFO, None, text)

    def error(self, text):
        self.tell(Event.ERROR, None, text)

    def say(self, line):
        """Talks, or runs a slash command."""
        with self.server.lock:
            if line.startswith("/"):
                self.server.run_command(self, line)
            elif self.channel:
                self.announce(Event.TALK, line)

    def announce(self, event, text, to_self=False):
        for user in self.channel.audience(self):
            if to_self or user is not self:
                user.tell(event, self, text)

    def set_flags(self, flags):
        with self.server.lock:
            self.flags = flags
            self.announce(Event.FLAGS, self.statstring, to_self=True)

    def join(self, name):
        with self.server.lock:
            channel = self.server.channel(name)
            if self.name.lower() in channel.banned:
                self.error("You are banned from that channel.")
                return
            self.leave()
            self.channel = channel
            channel.users.append(self)
            self.tell(Event.CHANNEL, self, channel.name, channel.flags)
            for user in [] if channel.flags & SILENT else reversed(channel.users):
                self.tell(Event.SHOW_USER, user, user.statstring)
            self.announce(Event.JOIN, self.statstring)
            if self.client and not channel.flags and channel.users == [self]:
                self.set_flags(self.flags | Flags.OPERATOR)

    def leave(self):
        with self.server.lock:
            if self.channel:
                self.announce(Event.LEAVE, "")
                self.channel.users.remove(self)
                self.channel = None
                if self.client:
                    self.flags &= ~int(Flags.OPERATOR)

    def quit(self):
        with self.server.lock:
            self.leave()
            del self.server.users[self.name.lower()]
