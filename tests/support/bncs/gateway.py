"""The text gateway."""

from ..wire import raw
from .constants import Event, Sid

USER, SPEECH, NOTICE = "{name} {flags:04x} [{product}]", '{name} {flags:04x} "{text}"', '"{text}"'
LINES = {
    Event.SHOW_USER: "USER " + USER,
    Event.JOIN: "JOIN " + USER,
    Event.LEAVE: "LEAVE {name} {flags:04x}",
    Event.WHISPER: "WHISPER " + SPEECH,
    Event.TALK: "TALK " + SPEECH,
    Event.BROADCAST: "BROADCAST " + NOTICE,
    Event.CHANNEL: "CHANNEL " + NOTICE,
    Event.FLAGS: "USER {name} {flags:04x}",
    Event.WHISPER_SENT: "WHISPER " + SPEECH,
    Event.INFO: "INFO " + NOTICE,
    Event.ERROR: "ERROR " + NOTICE,
    Event.EMOTE: "EMOTE " + SPEECH,
}


def event_line(event, flags, name, text):
    return raw(f"{1000 + event} {LINES[event].format(name=name, flags=int(flags), text=text, product=text[3::-1])}\r\n")


def log_on(client):
    client.send_raw(b"Connection from [127.0.0.1]\r\nEnter your login name and password.\r\nUsername: ")
    name = client.read_line().lstrip("\x04")
    client.send_raw(b"Password: ")
    password = client.read_line()
    account = client.server.account(name)
    if account and account.has_password(password):
        client.account = account
    else:
        client.send_raw(b"Incorrect username/password.\r\n")


def serve(client):
    client.product, client.text_mode = "CHAT", True
    while not client.account:
        log_on(client)
    with client.server.lock:
        client.send_raw(raw(f"2010 NAME {client.enter_chat().name}\r\n"))
        client.first_join("Chat")
    while True:
        client.server.dispatch(client, Sid.TEXT_LINE, raw(client.read_line()))


HANDLERS = {Sid.TEXT_LINE: lambda client, reader: client.user.say(reader.rest.decode("latin-1"))}
