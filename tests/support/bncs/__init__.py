"""A Battle.net server for 127.0.0.1. It shares no code with the program."""

from .constants import NLS, XSHA1, Event, Flags, Sid
from .server import BattleNet

__all__ = ["NLS", "XSHA1", "BattleNet", "Event", "Flags", "Sid"]
