"""The base of the loopback servers: a port on 127.0.0.1, a thread for each client, and one lock over all state."""

import contextlib
import socket
import struct
import threading
import traceback
from collections import namedtuple

from .processes import LOOPBACK
from .waiting import wait_until
from .wire import Reader

Message = namedtuple("Message", "peer id data")


class Peer:
    """One connection. Sending to one that has gone does nothing."""

    def __init__(self, server, link):
        self.server = server
        self.connected = True
        self._link = link
        self._input = link.makefile("rb")

    def read(self, count):
        data = self._input.read(count)
        if len(data) < count:
            raise EOFError
        return data

    def read_line(self):
        line = self._input.readline()
        if not line.endswith(b"\n"):
            raise EOFError
        return line.rstrip(b"\r\n").decode("latin-1")

    def send_raw(self, data):
        with self.server.lock, contextlib.suppress(OSError):
            self._link.sendall(data)

    def send(self, id, *fields):
        self.send_raw(self.server.framing.pack(id, b"".join(fields)))

    def drop(self, reset=False):
        with contextlib.suppress(OSError):
            if reset:
                self._link.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self._link.shutdown(socket.SHUT_RD if reset else socket.SHUT_RDWR)

    def _close(self):
        self.connected = False
        self._input.close()
        self._link.close()


class LoopbackServer:
    """Serves until the test ends, and fails it if a handler raised.

    A subclass sets `framing` and `HANDLERS`, a table from id to function(peer, reader), and overrides `serve` if
    something comes before the messages. A test may replace entries of `handlers`; an id without one is only recorded.
    Handlers run with `lock` held.
    """

    framing = None
    HANDLERS = {}
    peer_class = Peer

    def __init__(self, test=None, port=0):
        self.lock = threading.RLock()
        self.handlers = dict(self.HANDLERS)
        self.peers = []  # all there have been, oldest first
        self.received = []
        self._failures = []
        self._threads = []
        self._listener = socket.create_server((LOOPBACK, port))
        self.port = self._listener.getsockname()[1]
        self.address = f"{LOOPBACK}:{self.port}"
        self._acceptor = self._spawn(self._accept)
        if test:
            test.addCleanup(self.stop)

    def serve(self, peer):
        while True:
            self.dispatch(peer, *self.framing.read(peer.read))

    def closed(self, peer):
        """Called when a connection has ended."""

    def dispatch(self, peer, id, data):
        with self.lock:
            if handler := self.handlers.get(id):
                handler(peer, Reader(data))
            self.received.append(Message(peer, id, data))

    def messages(self, id):
        """The data of each message with this id so far."""
        return [message.data for message in self.received if message.id == id]

    def wait_for(self, id, holding=b"", count=1):
        """Returns the count-th Message with this id whose data holds these bytes, once it has been handled."""
        def found():
            return [message for message in self.received if message.id == id and holding in message.data][count - 1:]
        return wait_until(found, lambda: f"message {id!r} with {holding!r} (x{count}); the last were "
                                         f"{[message[1:] for message in self.received[-10:]]}")[0]

    def stop(self):
        with contextlib.suppress(OSError):
            self._listener.shutdown(socket.SHUT_RDWR)
        self._acceptor.join()
        self._listener.close()
        for peer in self.peers:
            peer.drop()
        for thread in self._threads:
            thread.join()
        if self._failures:
            raise AssertionError(f"{type(self).__name__} failed:\n{self._failures[0]}")

    def _spawn(self, function, *arguments):
        thread = threading.Thread(target=function, args=arguments, daemon=True)
        thread.start()
        return thread

    def _accept(self):
        with contextlib.suppress(OSError):
            while True:
                link, _ = self._listener.accept()
                link.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                self.peers.append(self.peer_class(self, link))
                self._threads.append(self._spawn(self._run, self.peers[-1]))

    def _run(self, peer):
        try:
            self.serve(peer)
        except (EOFError, ConnectionError):
            pass
        except Exception:
            self._failures.append(traceback.format_exc())
        with self.lock:
            peer._close()
            self.closed(peer)
