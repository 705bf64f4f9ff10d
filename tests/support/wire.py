"""Fields and framings. Numbers are little-endian, and text is one byte a character."""

import struct
from dataclasses import dataclass


def byte(*values):
    return bytes(values)


def word(*values):
    return struct.pack(f"<{len(values)}H", *values)


def dword(*values):
    return struct.pack(f"<{len(values)}I", *(value & 0xFFFFFFFF for value in values))


def raw(text):
    return text.encode("latin-1") if isinstance(text, str) else text


def string(*texts):
    return b"".join(raw(text) + b"\0" for text in texts)


def code(text):
    """A four-letter code travels backwards."""
    return raw(text)[::-1]


class Reader:
    def __init__(self, data):
        self.rest = data

    def bytes(self, count):
        if len(self.rest) < count:
            raise ValueError(f"{count} bytes expected, but only {self.rest!r} is left")
        taken, self.rest = self.rest[:count], self.rest[count:]
        return taken

    def byte(self):
        return self.bytes(1)[0]

    def word(self):
        return int.from_bytes(self.bytes(2), "little")

    def dword(self):
        return int.from_bytes(self.bytes(4), "little")

    def code(self):
        return self.bytes(4)[::-1].decode("latin-1")

    def string(self):
        return self.bytes(self.rest.index(0) + 1)[:-1].decode("latin-1")


@dataclass(frozen=True)
class Framing:
    """A header of id and whole length: behind a mark byte, or else with the length first."""

    mark: bytes = b""

    def pack(self, id, data=b""):
        length = word(len(self.mark) + 3 + len(data))
        return (self.mark + byte(id) + length if self.mark else length + byte(id)) + data

    def read(self, read):
        """Returns (id, data). read(count) gives exactly that many bytes."""
        if not self.mark:
            length, id = struct.unpack("<HB", read(3))
        elif (mark := read(1)) == self.mark:
            id, length = struct.unpack("<BH", read(3))
        else:
            raise ValueError(f"a message begins with {mark!r}")
        return id, read(length - len(self.mark) - 3)


BNCS = Framing(b"\xff")
BOTNET = Framing(b"\x01")
LENGTH_FIRST = Framing()  # the logon service and the realm
