"""The server's slash commands. Each takes the user and the text after its keyword."""

import functools
import time

from .chat import VOID
from .constants import Event, Flags

MAY_MODERATE = Flags.OPERATOR | Flags.REPRESENTATIVE | Flags.ADMINISTRATOR


def on_user(command):
    """For a command whose first word names someone: calls it with the user, that someone and the rest."""
    @functools.wraps(command)
    def run(user, text):
        name, _, rest = text.partition(" ")
        if target := user.server.users.get(name.lstrip("*").lower()):
            command(user, target, rest)
        else:
            user.error("That user is not logged on.")
    return run


def for_operators(command):
    @functools.wraps(command)
    def run(user, text):
        if user.channel and user.flags & MAY_MODERATE:
            command(user, text)
        else:
            user.error("You are not a channel operator.")
    return run


def emote(user, text):
    if user.channel:
        user.announce(Event.EMOTE, text, to_self=True)


@on_user
def whisper(user, target, text):
    user.tell(Event.WHISPER_SENT, target, text)
    target.tell(Event.WHISPER, user, text)
    if target.away:
        user.info(f"{target.name} is away ({target.away})")


def throw_out(user, target, verb, reason):
    user.channel.info(f"{target.name} was {verb} by {user.name}{f' ({reason})' if reason else ''}.")
    if target.channel is user.channel:
        target.info(f"{user.name} kicked you out of the channel!")
        target.join(VOID)


@for_operators
@on_user
def kick(user, target, reason):
    throw_out(user, target, "kicked out of the channel", reason)


@for_operators
@on_user
def ban(user, target, reason):
    user.channel.banned.add(target.name.lower())
    throw_out(user, target, "banned", reason)


@for_operators
def unban(user, name):
    user.channel.banned.discard(name.lower())
    user.channel.info(f"{name} was unbanned by {user.name}.")


@for_operators
@on_user
def designate(user, target, _):
    user.info(f"{target.name} is your new designated heir.")


def squelcher(change):
    @on_user
    def run(user, target, _):
        change(user.squelched, target)
        if target.channel is user.channel:
            user.tell(Event.FLAGS, target, target.statstring)
    return run


def away(user, text):
    user.away = text or ("" if user.away else "Not available")
    user.info("You are now marked as being away." if user.away else "You are no longer marked as away.")


def whereabouts(user):
    place = f"the channel {user.channel.name}" if user.channel and user.channel.flags else "a private channel"
    return f"using {user.statstring[3::-1]} in {place}."


def whoami(user, _):
    user.info(f"You are {user.name}, {whereabouts(user)}")


@on_user
def whois(user, target, _):
    user.info(f"{target.name} is {whereabouts(target)}")


def who(user, name):
    channel = user.server.channel(name)
    user.info(f"Users in channel {channel.name}:")
    user.info(", ".join(member.name for member in channel.users))


COMMANDS = {keyword: command for keywords, command in {
    "me emote": emote,
    "w m msg whisper": whisper,
    "j join channel": lambda user, name: user.join(name),
    "rejoin resign": lambda user, _: user.join(user.channel.name if user.channel else VOID),
    "kick": kick,
    "ban": ban,
    "unban": unban,
    "designate": designate,
    "squelch ignore": squelcher(set.add),
    "unsquelch unignore": squelcher(set.discard),
    "away": away,
    "whoami": whoami,
    "whois where whereis": whois,
    "who": who,
    "users": lambda user, _: user.info(f"Users on this server: {len(user.server.users)}."),
    "time": lambda user, _: user.info(f"Server time: {time.ctime()}"),
}.items() for keyword in keywords.split()}
