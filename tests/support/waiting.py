"""Waiting on conditions."""

import os
import time

# Only a failing test ever waits this long, so it can be generous to a loaded machine.
PATIENCE = float(os.environ.get("QERL_PATIENCE", 60))


def wait_until(condition, what="the condition", timeout=PATIENCE):
    """Returns the first true value of condition(). `what` names it in the failure, and may be a function."""
    deadline = time.monotonic() + timeout
    pause = 0.005
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what() if callable(what) else what}")
        time.sleep(pause)
        pause = min(pause * 1.5, 0.1)
    return value


def matches(pattern, text):
    """A pattern is a piece of the text or a compiled regular expression."""
    return pattern in text if isinstance(pattern, (str, bytes)) else pattern.search(text) is not None
