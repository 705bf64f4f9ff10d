"""The built program under test."""

import os
from pathlib import Path

from .driver import Driver
from .processes import Process, scratch_folder
from .profile import Installation
from .waiting import matches

# Nothing is connected or bound unless a test asks for it.
QUIET = {"Connect to Battle.net": False, "Disable UDP": True}
LINES_IN_FAILURE = 40


def build_folder():
    return Path(os.environ["QERL_BUILD"])


class Bot(Installation, Driver):
    """Runs a scratch copy of the program. When the test ends it gets SIGTERM, and must exit with 0.

    `settings` go into the profile on top of QUIET; None leaves no profile at all, as at a first start.
    With start=False, files can be put into `folder` before start().
    """

    def __init__(self, test, settings=QUIET, profile=None, start=True):
        super().__init__(build_folder() / "bin", scratch_folder(test), profile)
        self.process = None
        self._profile = profile
        self._marked = 0
        if settings is not None:
            self.configure(QUIET | settings)
        test.addCleanup(self.stop)
        if start:
            self.start()

    def start(self, *arguments, env=None, window="frmMain", under=()):
        """Returns when `window` shows, or at once for None. May be called again after stop().

        `under` is a command that runs the program, such as a tracer.
        """
        address = self.scratch / "run/driver"
        address.unlink(missing_ok=True)
        environment = self.environment() | {
            "QT_QPA_PLATFORM": "offscreen",
            "QT_PLUGIN_PATH": str(build_folder() / "tests/e2e"),
            "QT_QPA_GENERIC_PLUGINS": f"driver:{address}",
        } | (env or {})
        self._marked = 0
        self.process = Process([*under, self.program, *filter(None, [self._profile]), *arguments], environment)
        if window:
            self.process.wait_until(lambda: self.attach(address), "the driver (is qerl_e2e_driver built?)")
            self.wait_for_window(window)

    def stop(self):
        if self.process:
            self.process.child.terminate()
            self.wait_for_exit()

    def wait_for_exit(self, status=0):
        """Returns what the program wrote to stdout and stderr."""
        process, self.process = self.process, None
        actual = process.wait()
        self.detach()
        # A sanitizer's finding must not pass for an expected failure.
        if actual != status or "Sanitizer" in process.output():
            raise AssertionError(f"QerlBot ended with {actual}, expected {status}:\n{process.output()}")
        return process.output()

    def wait_until(self, condition, what="the condition"):
        """Returns the first true value of condition(). A failure shows the end of the chat pane."""
        def describe():
            pane = self.lines()[-LINES_IN_FAILURE:] if self.visible("rtbChat") else []
            return "\n    ".join([f"{what() if callable(what) else what}; the chat pane ends:", *pane])
        return self.process.wait_until(condition, describe)

    def mark(self):
        """From now on, new_lines and wait_for_line pass over what the chat pane shows so far."""
        self._marked = len(self.text("rtbChat").rstrip("\n").split("\n"))

    def new_lines(self, pattern=""):
        return [line for line in self.lines()[self._marked:] if matches(pattern, line)]

    def wait_for_line(self, pattern, count=1):
        """Returns the count-th line of the chat pane that holds the text or matches the compiled expression."""
        return self.wait_until(lambda: self.new_lines(pattern)[count - 1:], f"line {pattern!r} (x{count})")[0]

    def wait_for_runs(self, pattern):
        """The same line, as a list of Run."""
        line = self.wait_for_line(pattern)
        return next(runs for runs in self.runs()[self._marked:] if "".join(run.text for run in runs) == line)

    def wait_for_text(self, widget, pattern):
        self.wait_until(lambda: matches(pattern, self.text(widget)),
                        lambda: f"{pattern!r} in {widget}, which has {self.text(widget)!r}")

    def wait_for_rows(self, expected, view="lvwChannel"):
        """A list must match in order, a set in any order."""
        arrange = sorted if isinstance(expected, set) else list
        self.wait_until(lambda: arrange(self.rows(view)) == arrange(expected),
                        lambda: f"{expected} in {view}, which has {self.rows(view)}")

    def wait_for_window(self, widget, visible=True):
        self.wait_until(lambda: self.visible(widget) == visible,
                        lambda: f"{widget} to {'show' if visible else 'go'} among {self.windows()}")
