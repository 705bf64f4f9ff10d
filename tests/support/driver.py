"""The test's side of the driver plug-in (tests/e2e/driver).

A widget is named by its object name, its class, a window's title or a button's caption. A tuple of such names looks
for each inside the one before: ("QMessageBox", "OK").
"""

import contextlib
import json
import socket
from collections import namedtuple
from pathlib import Path

from .waiting import PATIENCE

Run = namedtuple("Run", "text color italic")  # the colour as "#rrggbb"


class Refused(AssertionError):
    """There is no such widget, row or item, or a user could not work it."""


class Driver:
    _stream = None

    def attach(self, path):
        with socket.socket(socket.AF_UNIX) as link:
            link.settimeout(PATIENCE)
            if link.connect_ex(str(path)) == 0:
                self._stream = link.makefile("rwb")
        return self._stream is not None

    def detach(self):
        if self._stream:
            with contextlib.suppress(ConnectionError):
                self._stream.close()
        self._stream = None

    def request(self, op, widget=(), **arguments):
        path = [widget] if isinstance(widget, str) else widget
        try:
            self._stream.write(json.dumps({"op": op, "path": path, **arguments}).encode() + b"\n")
            self._stream.flush()
            answer = json.loads(self._stream.readline() or "{}")  # what was asked may have ended the program
        except ConnectionError:
            answer = {}
        if "refused" in answer:
            raise Refused(answer["refused"])
        return answer.get("value")

    # Reading

    def windows(self):
        """The visible windows, each a dict of name, class, title and geometry (x, y, width, height)."""
        return self.request("windows") or []

    def visible(self, widget):
        try:
            return self.get(widget, "visible")
        except Refused:
            return False

    def get(self, widget, name):
        """Any Qt property: "checked", "enabled", "windowTitle"."""
        return self.request("property", widget, property=name)

    def text(self, widget):
        return self.request("text", widget) or ""

    def lines(self, pane="rtbChat"):
        return self.text(pane).split("\n")

    def runs(self, pane="rtbChat"):
        """Each line as a list of Run."""
        return [[Run(*run) for run in line] for line in self.request("runs", pane)]

    def rows(self, view="lvwChannel", column=0, role=0):
        return self.request("rows", view, column=column, role=role) or []

    def tooltip(self, widget, row=None):
        return self.request("tooltip", widget, row=self._row_number(widget, row))

    def menu_items(self, menu="QMenuBar"):
        """Of the open popup, or else of `menu`: dicts of text, enabled, checked and items."""
        return self.request("menu_items", menu)

    def screenshot(self, path, widget="frmMain"):
        """Of the widget, or with None of the whole screen."""
        self.request("grab", widget or (), file=str(Path(path).resolve()))

    # Acting. Each returns when the program has dealt with it, or has opened something modal.

    def keys(self, text, widget="txtSend"):
        self.request("type", widget, text=text)

    def press(self, keys, widget="txtSend"):
        """One key as Qt spells it: "Up", "Ctrl+Return"."""
        self.request("press", widget, keys=keys)

    def type(self, line, widget="txtSend"):
        """Types the line and presses Return."""
        self.keys(line, widget)
        self.press("Return", widget)

    def click(self, widget, row=None, right=False, double=False, at=None):
        """`row` is a list row's number or text. A right click opens the popup."""
        self.request("click", widget, row=self._row_number(widget, row), right=right, double=double, at=at)

    def choose(self, *captions, menu="QMenuBar"):
        """Picks an item of the open popup, or else of `menu`. Submenus need naming only to tell items apart."""
        self.request("choose", menu, captions=captions)

    def set(self, widget, value, name=""):
        """Sets a field's text, a box's tick, a combo's choice, or the property `name`."""
        self.request("set", widget, value=value, property=name)

    def close(self, window):
        self.request("close", window)

    def _row_number(self, view, row):
        return self.rows(view).index(row) if isinstance(row, str) else row
