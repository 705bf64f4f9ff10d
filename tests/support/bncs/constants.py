from enum import IntEnum, IntFlag

XSHA1, NLS = 0, 2  # logon types

PRODUCTS = ("STAR", "SEXP", "W2BN", "D2DV", "D2XP", "JSTR", "WAR3", "W3XP", "DRTL", "DSHR", "SSHR", "CHAT")
FILE_TIME = (1_600_000_000 + 11_644_473_600) * 10_000_000


class Sid(IntEnum):
    NULL = 0x00
    CLIENT_ID = 0x05
    ENTER_CHAT = 0x0A
    CHANNEL_LIST = 0x0B
    JOIN_CHANNEL = 0x0C
    CHAT_COMMAND = 0x0E
    CHAT_EVENT = 0x0F
    LEAVE_CHAT = 0x10
    LOCALE_INFO = 0x12
    UDP_PING_RESPONSE = 0x14
    LOGON_CHALLENGE_EX = 0x1D
    CLIENT_ID2 = 0x1E
    PING = 0x25
    READ_USER_DATA = 0x26
    WRITE_USER_DATA = 0x27
    ICON_DATA = 0x2D
    CHANGE_PASSWORD = 0x31
    FILE_TIME = 0x33
    PROFILE = 0x35
    LOGON_RESPONSE = 0x3A
    CREATE_ACCOUNT = 0x3D
    REALM_LOGON = 0x3E
    NEWS = 0x46
    AUTH_INFO = 0x50
    NLS_CREATE = 0x52
    NLS_LOGON = 0x53
    NLS_LOGON_PROOF = 0x54
    NLS_CHANGE = 0x55
    NLS_CHANGE_PROOF = 0x56
    SET_EMAIL = 0x59
    FRIENDS_LIST = 0x65
    CLAN_DISBAND = 0x73
    CLAN_INFO = 0x75
    CLAN_INVITE = 0x77
    CLAN_REMOVE = 0x78
    CLAN_CHANGE_RANK = 0x7A
    CLAN_SET_MOTD = 0x7B
    CLAN_MOTD = 0x7C
    CLAN_MEMBERS = 0x7D
    CLAN_MEMBER_STATUS = 0x7F
    # These two are not on the wire: they give the other protocols of the port a place among handlers and records.
    TEXT_LINE = 0x100
    FILE_REQUEST = 0x101


class Event(IntEnum):
    SHOW_USER = 0x01
    JOIN = 0x02
    LEAVE = 0x03
    WHISPER = 0x04
    TALK = 0x05
    BROADCAST = 0x06
    CHANNEL = 0x07
    FLAGS = 0x09
    WHISPER_SENT = 0x0A
    CHANNEL_MISSING = 0x0E
    INFO = 0x12
    ERROR = 0x13
    EMOTE = 0x17


class Flags(IntFlag):
    REPRESENTATIVE = 0x01
    OPERATOR = 0x02
    SPEAKER = 0x04
    ADMINISTRATOR = 0x08
    NO_UDP = 0x10
    SQUELCHED = 0x20
    GUEST = 0x40
