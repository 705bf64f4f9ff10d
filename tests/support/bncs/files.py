"""File times and the file transfer."""

from ..wire import dword, string, word
from .constants import Sid


def file_time(server):
    return server.file_time.to_bytes(8, "little")


def file_header(server, name, size):
    header = word(0) + dword(size, 0, 0) + file_time(server) + string(name)
    return word(len(header) + 2) + header


def requested_file(reader):
    reader.bytes(30)
    return reader.string()


def send_file(client, reader):
    """A missing file gets no answer, and the connection stays open either way."""
    name = requested_file(reader)
    if (contents := client.server.files.get(name)) is not None:
        client.send_raw(file_header(client.server, name, len(contents)) + contents)


def tell_file_time(client, reader):
    client.send(Sid.FILE_TIME, reader.bytes(8), file_time(client.server), string(reader.string()))


def serve(client):
    while True:
        length = int.from_bytes(client.read(2), "little")
        client.server.dispatch(client, Sid.FILE_REQUEST, client.read(length - 2))


HANDLERS = {
    Sid.FILE_REQUEST: send_file,
    Sid.FILE_TIME: tell_file_time,
    Sid.ICON_DATA: lambda client, _: client.send(Sid.ICON_DATA, file_time(client.server), string("icons.bni")),
}
