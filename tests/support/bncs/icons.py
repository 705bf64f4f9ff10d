"""Icon files, drawn here: a coloured tile with a short label for each product and rank."""

from ..wire import byte, code, dword, word
from .constants import Flags

WIDTH, HEIGHT = 28, 14
WHITE = 0xFFFFFF

# Five rows of three pixels, one octal digit a row.
GLYPHS = {"A": 0o25755, "B": 0o65656, "C": 0o34443, "D": 0o65556, "E": 0o74647, "G": 0o34553, "J": 0o11152,
          "O": 0o25552, "P": 0o65644, "R": 0o65655, "S": 0o34216, "T": 0o72222, "W": 0o55775, "X": 0o55255,
          "2": 0o61247, "3": 0o61216}

# What an icon stands for (user flags or a product), its label and its colour.
ICONS = [
    (Flags.REPRESENTATIVE, "REP", 0x1E64C8), (Flags.ADMINISTRATOR, "AD", 0x14828C), (Flags.OPERATOR, "OP", 0xA07814),
    (Flags.SPEAKER, "SP", 0x8C8C28), (Flags.GUEST, "G", 0x8C468C), (Flags.SQUELCHED, "X", 0xC81E1E),
    ("STAR", "SC", 0x32508C), ("SEXP", "BW", 0x5A3C8C), ("JSTR", "JSC", 0x32508C), ("SSHR", "SCS", 0x46506E),
    ("W2BN", "W2", 0x8C5028), ("WAR3", "W3", 0x28783C), ("W3XP", "W3X", 0x286E8C), ("DRTL", "D", 0x8C2828),
    ("DSHR", "DS", 0x6E4646), ("D2DV", "D2", 0x963C1E), ("D2XP", "D2X", 0x781E3C), ("CHAT", "BOT", 0x505050),
]


def tile(label, color):
    rows = [[color] * WIDTH for _ in range(HEIGHT)]
    left = (WIDTH - 8 * len(label)) // 2 + 1
    for index, letter in enumerate(label):
        for y in range(10):
            for x in range(6):
                if GLYPHS[letter] >> 14 - (y // 2 * 3 + x // 2) & 1:
                    rows[y + 2][left + 8 * index + x] = WHITE
    return rows


def icon_file(icons=ICONS, top_down=False):
    records = b"".join(dword(0, WIDTH, HEIGHT) + code(key) + dword(0) if isinstance(key, str)
                       else dword(key, WIDTH, HEIGHT, 0) for key, _, _ in icons)
    rows = [row for _, label, color in icons for row in tile(label, color)]
    image = byte(0, 0, 10) + bytes(9) + word(WIDTH, len(rows)) + byte(24, 0x20 if top_down else 0)
    for row in rows if top_down else reversed(rows):
        image += byte(WIDTH - 1) + b"".join(pixel.to_bytes(3, "little") for pixel in row)
    return dword(16, 1, len(icons), 16 + len(records)) + records + image


def standard_files():
    ladder = [("STAR", "SC", 0x203050 + 0x030406 * step) for step in range(24)]
    return {"icons.bni": icon_file(), "icons_STAR.bni": icon_file(ladder), "bnserver.ini": b"[Server]\r\n"}
