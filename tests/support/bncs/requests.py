"""What a client asks for once it has logged on."""

from ..wire import byte, dword, string
from .constants import Event, Sid

JOIN_EXISTING, JOIN_FIRST = 0, 1
NEWS_TIME = 1_600_000_000


def enter_chat(client, reader):
    reader.string()
    user = client.user or client.enter_chat(reader.string())
    statstring = [] if client.legacy else [user.statstring]
    client.send(Sid.ENTER_CHAT, string(user.name, *statstring, client.account.name))


def channel_list(client, reader):
    if client.legacy and client.user:  # its opening did not name the product
        client.set_product(reader.code())
    client.send(Sid.CHANNEL_LIST, string(*client.server.public_channels, ""))


def join_channel(client, reader):
    kind, name = reader.dword(), reader.string()
    if kind == JOIN_FIRST:
        client.first_join(name)
    elif kind == JOIN_EXISTING and not client.server.channel(name).users:
        client.user.tell(Event.CHANNEL_MISSING, None, name)
    else:
        client.user.join(name)


def news(client, reader):
    if reader.dword() < NEWS_TIME:
        client.send(Sid.NEWS, byte(1), dword(NEWS_TIME, NEWS_TIME, NEWS_TIME, NEWS_TIME), string("Nothing new."))


def read_user_data(client, reader):
    _, count, cookie = reader.dword(), reader.dword(), reader.dword()
    account = client.server.account(reader.string())
    data = account.data if account else {}
    values = [data.get(reader.string().lower(), "") for _ in range(count)]
    client.send(Sid.READ_USER_DATA, dword(1, count, cookie), string(*values))


def write_user_data(client, reader):
    _, count, _ = reader.dword(), reader.dword(), reader.string()
    for key in [reader.string().lower() for _ in range(count)]:
        client.account.data[key] = reader.string()


def profile(client, reader):
    cookie, account = reader.dword(), client.server.account(reader.string())
    if account:
        texts = [account.data.get(key, "") for key in (r"profile\description", r"profile\location")]
        client.send(Sid.PROFILE, dword(cookie), byte(0), string(*texts), dword(0))
    else:
        client.send(Sid.PROFILE, dword(cookie), byte(1))


HANDLERS = {
    Sid.NULL: lambda client, _: client.send(Sid.NULL),
    Sid.ENTER_CHAT: enter_chat,
    Sid.CHANNEL_LIST: channel_list,
    Sid.JOIN_CHANNEL: join_channel,
    Sid.CHAT_COMMAND: lambda client, reader: client.user.say(reader.string()),
    Sid.LEAVE_CHAT: lambda client, _: client.user and client.user.leave(),
    Sid.NEWS: news,
    Sid.READ_USER_DATA: read_user_data,
    Sid.WRITE_USER_DATA: write_user_data,
    Sid.PROFILE: profile,
    Sid.FRIENDS_LIST: lambda client, _: client.send(Sid.FRIENDS_LIST, byte(0)),
}
