"""Scratch folders, ports and other people's servers, each tidied away when the test ends."""

import os
import shutil
import socket
import subprocess
import tempfile
from pathlib import Path

from .waiting import PATIENCE, wait_until

LOOPBACK = "127.0.0.1"


def scratch_folder(test):
    folder = Path(tempfile.mkdtemp(prefix="qerl-"))
    test.addCleanup(shutil.rmtree, folder, ignore_errors=True)
    return folder


def free_port(kind=socket.SOCK_STREAM):
    with socket.socket(socket.AF_INET, kind) as probe:
        probe.bind((LOOPBACK, 0))
        return probe.getsockname()[1]


def is_listening(port):
    with socket.socket() as probe:
        return probe.connect_ex((LOOPBACK, port)) == 0


class Process:
    """A child process whose output is kept for the failure message."""

    def __init__(self, command, env=None, stdin=b""):
        self._output = tempfile.TemporaryFile("a+b")
        self._kept = None
        self.name = Path(command[0]).name
        self.child = subprocess.Popen([str(word) for word in command], env=env, stdin=subprocess.PIPE,
                                      stdout=self._output, stderr=subprocess.STDOUT)
        with self.child.stdin:
            self.child.stdin.write(stdin)

    def output(self):
        if self._output.closed:
            return self._kept
        descriptor = self._output.fileno()
        return os.pread(descriptor, os.fstat(descriptor).st_size, 0).decode(errors="replace")

    def running(self):
        return self.child.poll() is None

    def wait_until(self, condition, what):
        """Like wait_until, but fails at once if the process ends."""
        def check():
            if not self.running():
                raise AssertionError(f"{self.name} ended with {self.child.returncode}:\n{self.output()}")
            return condition()
        return wait_until(check, what)

    def wait(self):
        """Returns the exit status. A process that does not end is killed."""
        try:
            self.child.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            self.child.kill()
        self._kept = self.output()
        self._output.close()
        return self.child.wait()

    def stop(self):
        self.child.terminate()
        return self.wait()


def run_daemon(test, command, port=None, ready=None, env=None, stdin=b""):
    """Starts a server that stays in the foreground, and returns once `port` listens or ready() holds."""
    program = shutil.which(command[0], path=os.environ["PATH"] + ":/usr/sbin:/sbin")
    if not program:
        raise AssertionError(f"{command[0]} is not installed; see packages.txt")
    process = Process([program, *command[1:]], env, stdin)
    test.addCleanup(process.stop)
    process.wait_until(ready or (lambda: port is None or is_listening(port)), f"{process.name} to start")
    return process
