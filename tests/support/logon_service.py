"""A logon service for 127.0.0.1: it authorizes a client and judges the chat server's signature."""

import secrets
import zlib

from .loopback import LoopbackServer
from .wire import LENGTH_FIRST, dword, raw

CHOOSE_REVISION, AUTHORIZE, AUTHORIZE_PROOF, VERIFY_SERVER = 0x0D, 0x0E, 0x0F, 0x11


def authorize(client, _):
    client.code = secrets.randbits(32)
    client.send(AUTHORIZE, dword(client.code))


def check_proof(client, reader):
    expected = zlib.crc32(raw(f"{client.server.password}{client.code:08X}"))
    client.send(AUTHORIZE_PROOF, dword(reader.dword() != expected))


class LogonService(LoopbackServer):
    framing = LENGTH_FIRST
    HANDLERS = {
        AUTHORIZE: authorize,
        AUTHORIZE_PROOF: check_proof,
        CHOOSE_REVISION: lambda client, reader: client.send(CHOOSE_REVISION, dword(reader.dword() in (1, 2))),
        VERIFY_SERVER: lambda client, _: client.send(VERIFY_SERVER, dword(client.server.trusts_server)),
    }

    def __init__(self, test=None, password="sesame", trusts_server=True):
        self.password = password
        self.trusts_server = trusts_server
        super().__init__(test)

    def settings(self):
        return {"BNLS address": self.address, "BNLS password": self.password}
