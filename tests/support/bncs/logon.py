"""The openings, and the accounts under both logon protocols."""

import os
from dataclasses import dataclass, field

from ..wire import dword, string
from .constants import NLS, XSHA1, Sid
from .files import file_time
from .hashes import NlsExchange, double_hash, nls_verifier, xsha1

OK, NO_SUCH_ACCOUNT, WRONG_PASSWORD, NAME_TAKEN, EMAIL_WANTED = 0, 1, 2, 4, 14
UDP_VALUE = 403
SIGNATURE_SIZE = 128


@dataclass
class Account:
    name: str
    password_hash: bytes = None
    salt: bytes = None
    verifier: bytes = None
    email: str = ""
    data: dict = field(default_factory=lambda: {  # by lower-case key
        r"system\account created": "30837000 0", r"system\last logoff": "30838000 0", r"system\time logged": "86400"})

    @classmethod
    def with_password(cls, name, password):
        salt = os.urandom(32)
        return cls(name, xsha1(password), salt, nls_verifier(name, password, salt))

    def has_password(self, password):
        return self.password_hash == xsha1(password) or (
            self.salt is not None and self.verifier == nls_verifier(self.name, password, self.salt))


def auth_info(client, reader):
    reader.bytes(8)
    client.product = reader.code()
    kind = client.server.logon_type
    if kind is None:
        kind = NLS if client.product in ("WAR3", "W3XP") else XSHA1
    client.send(Sid.PING, os.urandom(4))
    client.send(Sid.AUTH_INFO, dword(kind, client.token, UDP_VALUE), file_time(client.server), string("none.mpq", "0"),
                bytes(SIGNATURE_SIZE if kind == NLS else 0))


def legacy_opening(client, _):
    client.legacy = True
    client.send(Sid.CLIENT_ID, dword(1, 0, 0, 0))
    client.send(Sid.LOGON_CHALLENGE_EX, dword(UDP_VALUE, client.token))


def create(client, reply, account):
    taken = client.server.account(account.name)
    if not taken:
        client.server.accounts[account.name.lower()] = account
    client.send(reply, dword(NAME_TAKEN if taken else OK))


def create_account(client, reader):
    password_hash = reader.bytes(20)
    create(client, Sid.CREATE_ACCOUNT, Account(reader.string(), password_hash))


def knows_password(client, account, client_token, server_token, proof):
    return bool(account and account.password_hash and server_token == client.token and
                proof == double_hash(client_token, client.token, account.password_hash))


def logon(client, reader):
    claim = reader.dword(), reader.dword(), reader.bytes(20)
    account = client.server.account(reader.string())
    if not knows_password(client, account, *claim):
        client.send(Sid.LOGON_RESPONSE, dword(WRONG_PASSWORD if account else NO_SUCH_ACCOUNT))
        return
    client.account = account
    if not account.email:
        client.send(Sid.SET_EMAIL)
    client.send(Sid.LOGON_RESPONSE, dword(OK))


def change_password(client, reader):
    claim = reader.dword(), reader.dword(), reader.bytes(20)
    new_hash, account = reader.bytes(20), client.server.account(reader.string())
    changed = knows_password(client, account, *claim)
    if changed:
        account.password_hash, account.salt, account.verifier = new_hash, None, None
    client.send(Sid.CHANGE_PASSWORD, dword(changed))


def nls_create(client, reader):
    salt, verifier = reader.bytes(32), reader.bytes(32)
    create(client, Sid.NLS_CREATE, Account(reader.string(), None, salt, verifier))


def nls_challenge(client, reader, reply):
    client_value, account = reader.bytes(32), client.server.account(reader.string())
    if not account or not account.verifier:
        client.send(reply, dword(NO_SUCH_ACCOUNT), bytes(64))
        return
    client.claimed = account
    client.exchange = NlsExchange(account.name, account.salt, account.verifier, client_value)
    client.send(reply, dword(OK), account.salt, client.exchange.server_value)


def nls_proven(client, reader, reply):
    proven = reader.bytes(20) == client.exchange.client_proof
    if not proven:
        client.send(reply, dword(WRONG_PASSWORD), bytes(20))
    return proven


def nls_logon_proof(client, reader):
    if nls_proven(client, reader, Sid.NLS_LOGON_PROOF):
        client.account = client.claimed
        client.send(Sid.NLS_LOGON_PROOF, dword(OK if client.account.email else EMAIL_WANTED),
                    client.exchange.server_proof)


def nls_change_proof(client, reader):
    if nls_proven(client, reader, Sid.NLS_CHANGE_PROOF):
        account = client.claimed
        account.password_hash, account.salt, account.verifier = None, reader.bytes(32), reader.bytes(32)
        client.send(Sid.NLS_CHANGE_PROOF, dword(OK), client.exchange.server_proof)


def set_email(client, reader):
    if client.account:
        client.account.email = reader.string()


HANDLERS = {
    Sid.AUTH_INFO: auth_info,
    Sid.CLIENT_ID2: legacy_opening,
    Sid.CREATE_ACCOUNT: create_account,
    Sid.LOGON_RESPONSE: logon,
    Sid.CHANGE_PASSWORD: change_password,
    Sid.NLS_CREATE: nls_create,
    Sid.NLS_LOGON: lambda client, reader: nls_challenge(client, reader, Sid.NLS_LOGON),
    Sid.NLS_LOGON_PROOF: nls_logon_proof,
    Sid.NLS_CHANGE: lambda client, reader: nls_challenge(client, reader, Sid.NLS_CHANGE),
    Sid.NLS_CHANGE_PROOF: nls_change_proof,
    Sid.SET_EMAIL: set_email,
}
