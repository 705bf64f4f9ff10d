"""A real IRC server (ngircd), and a bare client to play the other users."""

import socket

from .processes import LOOPBACK, free_port, run_daemon, scratch_folder
from .waiting import PATIENCE

CONFIGURATION = """
[Global]
Name = irc.test
Info = Test server
Network = TestNet
Listen = {address}
Ports = {port}
MotdPhrase = Hello
[Limits]
MaxConnectionsIP = 0
MaxPenaltyTime = 0
[Options]
DNS = no
Ident = no
PAM = no
IncludeDir = {folder}
"""


class IrcServer:
    def __init__(self, test):
        self.port = free_port()
        self._test = test
        self._file = scratch_folder(test) / "settings"
        self._file.write_text(CONFIGURATION.format(address=LOOPBACK, port=self.port, folder=self._file.parent))
        self.start()

    def start(self):
        self._process = run_daemon(self._test, ["ngircd", "--nodaemon", "--config", self._file], self.port)

    def stop(self):
        self._process.stop()

    def settings(self, nick="Tester", channel="#lab"):
        return {"IRC server": f"{LOOPBACK}:{self.port}", "IRC nickname": nick, "IRC channels": channel}

    def add_user(self, nick, channel="#lab"):
        """Returns once the user is in the channel. The first one there is its operator."""
        user = IrcUser(self._test.enterContext(socket.create_connection((LOOPBACK, self.port), PATIENCE)))
        user.send(f"NICK {nick}", "USER user 0 * :Somebody")
        user.wait_for(" 001 ")
        user.send(f"JOIN {channel}")
        user.wait_for(" 366 ")
        return user


class IrcUser:
    def __init__(self, link):
        self._link = link
        self._unread = b""

    def send(self, *lines):
        self._link.sendall("".join(line + "\r\n" for line in lines).encode())

    def wait_for(self, text):
        """Returns the next line that holds the text."""
        while True:
            while b"\r\n" not in self._unread:
                received = self._link.recv(4096)
                if not received:
                    raise AssertionError(f"the server hung up before {text!r}")
                self._unread += received
            line, self._unread = self._unread.split(b"\r\n", 1)
            if text.encode() in line:
                return line.decode()
