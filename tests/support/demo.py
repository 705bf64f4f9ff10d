"""./run --demo: the loopback server with a few scripted users, and the program on a scratch profile."""

import itertools
import os
import signal
import subprocess
import sys
import tempfile

from .bncs import BattleNet, Flags
from .profile import Installation

CHANNEL = "Op Demo"
NAME = "Newcomer"
SECONDS_A_LINE = 4

CAST = [  # name, flags, ping, statstring
    ("Marrow", Flags.OPERATOR, 31, "PX3W 4N3W 27 OMED"),
    ("Quillon", 0, 16, "PXES 1180 0 214 0 0 1240 0 0 PXES"),
    ("Tamsin", 0, 78, "3RAW 2H3W 9"),
    ("old_ferret", 0, 235, "NB2W 0 0 58 0 0 0 0 0 NB2W"),
    ("Ysolde", Flags.SPEAKER, 120, "PX2D"),
    ("Cinder[7]", 0, 340, "LTRD 32 1 2 85 160 45 70 41200 0"),
    ("dialup_dan", Flags.NO_UDP, 720, "RATS 0 0 3 0 0 0 0 0 RATS"),
    ("Doorman", Flags.NO_UDP, 0, "TAHC"),
]

GREETING = [
    ("Marrow", f"Welcome, {NAME}. Everybody here is scripted, and the server runs on your own machine."),
    ("Doorman", f"/w {NAME} Type below to talk. Try /whoami, /me waves or /join Lobby."),
]

CHATTER = [
    ("Quillon", "anyone up for a 2v2?"),
    ("Tamsin", "after this ladder game"),
    ("old_ferret", "/me dusts off a catapult"),
    ("dialup_dan", "count me in"),
    ("Quillon", "with that ping? we would be done before your first worker moved"),
    ("dialup_dan", "/join Lobby"),
    ("Ysolde", "Now you have hurt his feelings."),
    ("Cinder[7]", "Rest the pointer on a name in the list, or right-click it."),
    ("dialup_dan", f"/join {CHANNEL}"),
    ("dialup_dan", "sorry, somebody picked up the phone"),
    ("Marrow", "/me sighs"),
]


def environment(installation):
    """The user's desktop, but neither their settings nor their keyring."""
    own = installation.environment()
    return os.environ | {name: own[name] for name in ("XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "DBUS_SESSION_BUS_ADDRESS")}


def chat_while_running(server, program):
    script = itertools.chain(GREETING, itertools.cycle(CHATTER))
    while True:
        try:
            return program.wait(SECONDS_A_LINE)
        except subprocess.TimeoutExpired:
            if NAME.lower() in server.users:
                name, line = next(script)
                server.users[name.lower()].say(line)


def main(built_folder, *arguments):
    server = BattleNet()
    for name, flags, ping, statstring in CAST:
        server.add_user(name, CHANNEL, flags=flags, ping=ping, statstring=statstring)
    with tempfile.TemporaryDirectory(prefix="qerl-demo-") as scratch:
        installation = Installation(built_folder, scratch)
        installation.configure(server.settings(NAME, CHANNEL, "SEXP") | {"Disable UDP": True, "Black background": True})
        program = subprocess.Popen([installation.program, *arguments], env=environment(installation))
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(number, lambda *_: program.terminate())
        status = chat_while_running(server, program)
    server.stop()
    return status


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
