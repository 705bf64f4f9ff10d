"""A real desktop keyring on a session bus of its own."""

import signal
import subprocess

from .processes import run_daemon

# No service folders: the bus starts nothing that the test would not stop.
BUS_CONFIGURATION = """<busconfig><type>session</type><listen>{address}</listen><policy context="default">
<allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy></busconfig>"""


class Keyring:
    """Start the program with env=keyring.env to let it find the keyring."""

    def __init__(self, test, installation):
        bus = installation.scratch / "run/bus"
        self.env = {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={bus}"}
        self._environment = installation.environment() | self.env
        configuration = installation.scratch / "bus.conf"
        configuration.write_text(BUS_CONFIGURATION.format(address=f"unix:path={bus}"))
        run_daemon(test, ["dbus-daemon", "--nofork", f"--config-file={configuration}"], ready=bus.exists)
        self._test, self._daemon = test, None
        self.restart(unlocked=True)

    def restart(self, unlocked):
        if self._daemon:
            self._daemon.stop()
        command = ["gnome-keyring-daemon", "--foreground", "--components=secrets", *(["--unlock"] if unlocked else [])]
        self._daemon = run_daemon(self._test, command, env=self._environment, stdin=b"sesame",
                                  ready=lambda: self._tool("search", "a", "b").returncode == 0)

    def freeze(self):
        """Until the test ends it answers nothing, as when its prompt is left open."""
        self._daemon.child.send_signal(signal.SIGSTOP)
        self._test.addCleanup(self._daemon.child.send_signal, signal.SIGCONT)

    def contents(self):
        """Every entry of the program, secrets included, as secret-tool prints them."""
        return self._tool("search", "--all", "server", "QerlBot").stdout

    def _tool(self, *arguments):
        return subprocess.run(["secret-tool", *arguments], env=self._environment, capture_output=True, text=True)
