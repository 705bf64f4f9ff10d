"""The server's side of both logon protocols."""

import hashlib
import secrets
import struct

from ..wire import dword, raw

N = 0xF8FF1A8B619918032186B68CA092B5557E976C78C73212D91216F6658523C787
G = 47


def _rotate(value, bits):
    return (value << bits | value >> 32 - bits) & 0xFFFFFFFF


def _mix(step, b, c, d):
    return ((b & c | ~b & d) + 0x5A827999, (b ^ c ^ d) + 0x6ED9EBA1,
            (b & c | b & d | c & d) + 0x8F1BBCDC, (b ^ c ^ d) + 0xCA62C1D6)[step // 20]


def xsha1(data):
    data = raw(data)
    state = (0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0)
    for start in range(0, len(data), 64):
        words = list(struct.unpack("<16I", data[start:start + 64].ljust(64, b"\0")))
        for _ in range(64):
            words.append(1 << (words[-3] ^ words[-8] ^ words[-14] ^ words[-16]) % 32)
        a, b, c, d, e = state
        for step, value in enumerate(words):
            a, b, c, d, e = (_rotate(a, 5) + _mix(step, b, c, d) + e + value) & 0xFFFFFFFF, a, _rotate(b, 30), c, d
        state = [(old + new) & 0xFFFFFFFF for old, new in zip(state, (a, b, c, d, e))]
    return dword(*state)


def double_hash(client_token, server_token, password_hash):
    return xsha1(dword(client_token, server_token) + password_hash)


def _sha1(*parts):
    return hashlib.sha1(b"".join(parts)).digest()


def _number(data):
    return int.from_bytes(data, "little")


def _bytes(number):
    return number.to_bytes(32, "little")


def nls_verifier(name, password, salt):
    return _bytes(pow(G, _number(_sha1(salt, _sha1(raw(f"{name}:{password}").upper()))), N))


def nls_proofs(name, salt, client_value, server_value, secret):
    """Returns the proof that the client must give and the one that the server answers with."""
    halves = zip(_sha1(secret[0::2]), _sha1(secret[1::2]))
    key = bytes(value for pair in halves for value in pair)
    group = bytes(g ^ n for g, n in zip(_sha1(bytes([G])), _sha1(_bytes(N))))
    client_proof = _sha1(group, _sha1(raw(name).upper()), salt, client_value, server_value, key)
    return client_proof, _sha1(client_value, client_proof, key)


class NlsExchange:
    def __init__(self, name, salt, verifier, client_value):
        private, v = secrets.randbelow(N), _number(verifier)
        self.server_value = _bytes((v + pow(G, private, N)) % N)
        scrambler = int.from_bytes(_sha1(self.server_value)[:4], "big")
        secret = _bytes(pow(_number(client_value) * pow(v, scrambler, N), private, N))
        self.client_proof, self.server_proof = nls_proofs(name, salt, client_value, self.server_value, secret)
