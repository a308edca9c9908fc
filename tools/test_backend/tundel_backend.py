"""A scriptable Tundel backend: the Python end of the client's protocol.

It listens on TCP, a Unix-domain socket or a web socket, accepts clients,
decodes their packets (messages and data-channel frames) and lets a script
play the backend's part step by step. See README.md in this folder.

Only the standard library, python3-msgpack and (for web sockets)
python3-websockets are used, so it runs with Debian's /usr/bin/python3.
"""

import asyncio
import datetime
import itertools
import os
import queue
import socket
import struct
import threading

import msgpack

# Wire codes of the message actions.
REGISTER_CLIENT = 1
PATCH_CONTROL = 2
CONTROL_EVENT = 3
UPDATE_CONTROL = 4
INVOKE_METHOD = 5
SESSION_CRASHED = 6
PYTHON_OUTPUT = 7

ACTION_NAMES = {
    REGISTER_CLIENT: "register_client",
    PATCH_CONTROL: "patch_control",
    CONTROL_EVENT: "control_event",
    UPDATE_CONTROL: "update_control",
    INVOKE_METHOD: "invoke_method",
    SESSION_CRASHED: "session_crashed",
    PYTHON_OUTPUT: "python_output",
}
ACTION_CODES = {name: code for code, name in ACTION_NAMES.items()}

# Patch operation codes.
REPLACE, ADD, REMOVE, MOVE = 0, 1, 2, 3

DEFAULT_TIMEOUT = 10.0


class BackendError(Exception):
    """An expectation that was not met (time-out, closed client, bad packet)."""


# --- Codec -------------------------------------------------------------------

def _ext_default(value):
    # The protocol's three extension types: date-time, time of day, duration.
    if isinstance(value, datetime.datetime):
        if value.tzinfo is None:
            value = value.replace(tzinfo=datetime.timezone.utc)
        utc = value.astimezone(datetime.timezone.utc)
        # Three fraction digits, six only when the microseconds need them.
        text = utc.isoformat(timespec="milliseconds" if utc.microsecond % 1000 == 0 else "microseconds")
        return msgpack.ExtType(1, text.encode())
    if isinstance(value, datetime.time):
        return msgpack.ExtType(2, f"{value.hour}:{value.minute}".encode())
    if isinstance(value, datetime.timedelta):
        micros = (value.days * 86400 + value.seconds) * 1000000 + value.microseconds
        return msgpack.ExtType(3, str(micros).encode())
    raise TypeError(f"cannot encode {type(value).__name__}")


def _ext_hook(code, data):
    text = data.decode()
    if code == 1:
        return datetime.datetime.fromisoformat(text)
    if code == 2:
        hour, minute = text.split(":")[:2]
        return datetime.time(int(hour), int(minute))
    if code == 3:
        return datetime.timedelta(microseconds=int(text))
    return None


def encode_message(action, body):
    """The packet of one message: byte 0, then msgpack [action, body]."""
    return b"\x00" + msgpack.packb([action, body], use_bin_type=True, default=_ext_default)


def encode_frame(channel_id, payload):
    """The packet of one data-channel frame: byte 1, the id (u32 LE), the bytes."""
    return b"\x01" + struct.pack("<I", channel_id) + bytes(payload)


class Message:
    """A decoded protocol message."""

    def __init__(self, action, body):
        self.action = action
        self.body = body

    @property
    def name(self):
        return ACTION_NAMES.get(self.action, str(self.action))

    def __repr__(self):
        return f"Message({self.name}, {self.body!r})"


class Frame:
    """A decoded data-channel frame."""

    def __init__(self, channel_id, payload):
        self.channel_id = channel_id
        self.payload = payload

    def __repr__(self):
        return f"Frame({self.channel_id}, {self.payload!r})"


def decode_packet(packet):
    """A Message or a Frame; raises BackendError for anything else."""
    if not packet:
        raise BackendError("empty packet")
    if packet[0] == 0:
        value = msgpack.unpackb(packet[1:], raw=False, ext_hook=_ext_hook, strict_map_key=False)
        if not isinstance(value, list) or len(value) != 2:
            raise BackendError(f"not a message: {value!r}")
        return Message(value[0], value[1])
    if packet[0] == 1:
        if len(packet) < 5:
            raise BackendError(f"short frame ({len(packet)} bytes)")
        (channel_id,) = struct.unpack("<I", packet[1:5])
        return Frame(channel_id, bytes(packet[5:]))
    raise BackendError(f"unknown packet type {packet[0]}")


def replace_patch(key, value):
    """A patch that sets one property of the addressed control."""
    return [[0], [REPLACE, 0, key, value]]


# --- Connections ---------------------------------------------------------------

_CLOSED = object()


class Client:
    """One connected client. Received items wait in an inbox; `expect`
    takes the first that matches and leaves the others for later, and `log`
    keeps everything in arrival order."""

    def __init__(self, send_packet, close, send_bytes=None):
        self._send_packet = send_packet
        self._send_bytes = send_bytes
        self._close = close
        self._inbox = queue.Queue()
        self._backlog = []
        self.log = []
        self.closed = False
        self._call_ids = itertools.count(1)

    # Called by the transport.
    def _received(self, packet):
        try:
            item = decode_packet(packet)
        except Exception as error:  # a bad packet is a finding, not a crash
            item = BackendError(f"undecodable packet {packet[:16].hex()}: {error}")
        self.log.append(item)
        self._inbox.put(item)

    def _ended(self):
        self._inbox.put(_CLOSED)

    # --- Receiving ---

    def next(self, timeout=DEFAULT_TIMEOUT):
        """The next received item (Message, Frame or BackendError)."""
        if self._backlog:
            return self._backlog.pop(0)
        return self._take(timeout)

    def _take(self, timeout):
        if self.closed:
            raise BackendError("the client has closed the connection")
        try:
            item = self._inbox.get(timeout=timeout)
        except queue.Empty:
            raise BackendError(f"nothing arrived within {timeout} s") from None
        if item is _CLOSED:
            self.closed = True
            raise BackendError("the client has closed the connection")
        return item

    def expect(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        """The first received item that `predicate` accepts; others stay."""
        for i, item in enumerate(self._backlog):
            if predicate(item):
                return self._backlog.pop(i)
        deadline = _deadline(timeout)
        while True:
            try:
                item = self._take(_remaining(deadline))
            except BackendError as error:
                raise BackendError(f"expected {what}: {error}") from None
            if predicate(item):
                return item
            self._backlog.append(item)

    def expect_message(self, action, timeout=DEFAULT_TIMEOUT, **fields):
        """The body of the first message of `action` (code or name) whose
        body has the given field values."""
        code = ACTION_CODES.get(action, action)

        def matches(item):
            return (isinstance(item, Message) and item.action == code
                    and all(item.body.get(k) == v for k, v in fields.items()))

        return self.expect(matches, f"{ACTION_NAMES.get(code, code)} {fields}", timeout).body

    def expect_register(self, timeout=DEFAULT_TIMEOUT):
        """The register-client request's body."""
        return self.expect_message(REGISTER_CLIENT, timeout)

    def expect_event(self, name=None, target=None, timeout=DEFAULT_TIMEOUT):
        fields = {k: v for k, v in (("name", name), ("target", target)) if v is not None}
        return self.expect_message(CONTROL_EVENT, timeout, **fields)

    def expect_update(self, control_id=None, timeout=DEFAULT_TIMEOUT):
        fields = {} if control_id is None else {"id": control_id}
        return self.expect_message(UPDATE_CONTROL, timeout, **fields)

    def expect_response(self, call_id, timeout=DEFAULT_TIMEOUT):
        """The invoke-method response for `call_id`."""
        return self.expect_message(INVOKE_METHOD, timeout, call_id=call_id)

    def expect_frame(self, channel_id=None, timeout=DEFAULT_TIMEOUT):
        def matches(item):
            return isinstance(item, Frame) and channel_id in (None, item.channel_id)

        return self.expect(matches, f"a frame on channel {channel_id}", timeout)

    def wait_closed(self, timeout=DEFAULT_TIMEOUT):
        """Waits until the client closes; what arrives meanwhile is kept."""
        deadline = _deadline(timeout)
        while not self.closed:
            try:
                self._backlog.append(self._take(_remaining(deadline)))
            except BackendError:
                if not self.closed:
                    raise

    # --- Sending ---

    def send(self, action, body):
        self._send_packet(encode_message(ACTION_CODES.get(action, action), body))

    def send_raw(self, packet):
        """Any bytes as one packet, for malformed-input tests."""
        self._send_packet(bytes(packet))

    def answer_register(self, page_patch=None, session_id="test-session", error=None):
        self.send(REGISTER_CLIENT, {"session_id": session_id, "page_patch": page_patch or {}, "error": error})

    def register(self, page_patch=None, timeout=DEFAULT_TIMEOUT):
        """Waits for the register request, answers it with `page_patch` and
        returns the request's body."""
        request = self.expect_register(timeout)
        self.answer_register(page_patch)
        return request

    def patch(self, control_id, patch):
        """Sends a patch [tree index, operation...] to control `control_id`."""
        self.send(PATCH_CONTROL, {"id": control_id, "patch": patch})

    def set_property(self, control_id, key, value):
        self.patch(control_id, replace_patch(key, value))

    def invoke(self, control_id, name, args=None, timeout=None, call_id=None):
        """Starts a method call on a control; returns its call id."""
        call_id = call_id or f"call-{next(self._call_ids)}"
        body = {"control_id": control_id, "call_id": call_id, "name": name, "args": args}
        if timeout is not None:
            body["timeout"] = timeout
        self.send(INVOKE_METHOD, body)
        return call_id

    def call(self, control_id, name, args=None, timeout=None):
        """A method call and its response: (result, error)."""
        response = self.expect_response(self.invoke(control_id, name, args, timeout))
        return response["result"], response["error"]

    def reflect(self, control_id, source_key="n", target_key="echo", stop_key="stop"):
        """Answers every update of `source_key` on the control with a patch
        that sets `target_key` to the same value, until an update carries
        `stop_key`; returns how many were answered. Round-trip benchmarks."""
        count = 0
        while True:
            props = self.expect_update(control_id, timeout=None)["props"]
            if stop_key in props:
                return count
            if source_key in props:
                self.set_property(control_id, target_key, props[source_key])
                count += 1

    def python_output(self, text, stderr=False):
        self.send(PYTHON_OUTPUT, {"text": text, "is_stderr": stderr})

    def crash(self, message):
        self.send(SESSION_CRASHED, {"message": message})

    def announce_packet(self, length):
        """Writes only the length prefix of a packet of `length` bytes, for
        tests of the client's packet size limit (TCP and Unix sockets)."""
        if self._send_bytes is None:
            raise BackendError("a web socket has no length prefixes")
        self._send_bytes(struct.pack("<I", length))

    def send_frame(self, channel_id, payload):
        self._send_packet(encode_frame(channel_id, payload))

    def close(self):
        """Closes this connection (the listener stays)."""
        self._close()


def bridge_client(hesk_bridge, port):
    """A Client on the in-process bridge of a client in production mode:
    `hesk_bridge` is the embedded interpreter's built-in module, `port` the
    protocol port (TUNDEL_HESK_BRIDGE_PORT). One bridge message is one packet."""
    client = Client(lambda packet: hesk_bridge.send(port, packet),
                    lambda: hesk_bridge.register_handler(port, None))
    hesk_bridge.register_handler(port, client._received)
    return client


def _deadline(timeout):
    return threading.TIMEOUT_MAX if timeout is None else _now() + timeout


def _remaining(deadline):
    return max(0.0, deadline - _now())


def _now():
    return datetime.datetime.now().timestamp()


class _StreamTransport:
    """TCP or Unix-domain socket; each packet follows its u32 LE length."""

    def __init__(self, kind, address):
        self.kind = kind
        self.address = address
        self._server = None
        self.port = 0

    def listen(self):
        if self.kind == "unix":
            if os.path.exists(self.address):
                os.unlink(self.address)
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.bind(self.address)
        else:
            host, port = self.address
            server = socket.socket(socket.AF_INET6 if ":" in host else socket.AF_INET, socket.SOCK_STREAM)
            server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            server.bind((host, port))
            self.port = server.getsockname()[1]
            # A restart listens on the same port so that the client finds it.
            self.address = (host, self.port)
        server.listen(4)
        self._server = server

    def url(self):
        if self.kind == "unix":
            return self.address
        host = self.address[0]
        return f"tcp://[{host}]:{self.port}" if ":" in host else f"tcp://{host}:{self.port}"

    def accept(self, timeout):
        self._server.settimeout(timeout)
        try:
            conn, _ = self._server.accept()
        except socket.timeout:
            raise BackendError(f"no client connected within {timeout} s") from None
        conn.settimeout(None)
        if self.kind == "tcp":
            conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        lock = threading.Lock()

        def send_bytes(data):
            with lock:
                try:
                    conn.sendall(data)
                except OSError:
                    pass  # the client is gone; its close shows up in the inbox

        def send_packet(packet):
            send_bytes(struct.pack("<I", len(packet)) + packet)

        def close():
            try:
                conn.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

        client = Client(send_packet, close, send_bytes)
        threading.Thread(target=self._read, args=(conn, client), daemon=True).start()
        return client

    @staticmethod
    def _read(conn, client):
        pending = b""
        try:
            while True:
                data = conn.recv(65536)
                if not data:
                    break
                pending += data
                while len(pending) >= 4:
                    (length,) = struct.unpack("<I", pending[:4])
                    if len(pending) < 4 + length:
                        break
                    client._received(pending[4:4 + length])
                    pending = pending[4 + length:]
        except OSError:
            pass
        finally:
            conn.close()
            client._ended()

    def stop(self):
        if self._server:
            self._server.close()
            self._server = None


class _WebSocketTransport:
    """One binary web-socket message per packet, served by python3-websockets
    on an event loop in a thread of its own."""

    def __init__(self, address):
        self.address = address
        self.port = 0
        self._loop = None
        self._server = None
        self._accepted = queue.Queue()

    def listen(self):
        import websockets  # only web-socket backends need it

        self._loop = asyncio.new_event_loop()
        ready = threading.Event()

        async def start():
            host, port = self.address
            self._server = await websockets.serve(self._serve, host, port)
            self.port = self._server.sockets[0].getsockname()[1]
            self.address = (host, self.port)
            ready.set()

        def run():
            asyncio.set_event_loop(self._loop)
            self._loop.run_until_complete(start())
            self._loop.run_forever()

        threading.Thread(target=run, daemon=True).start()
        if not ready.wait(10):
            raise BackendError("the web-socket server did not start")

    def url(self):
        return f"http://{self.address[0]}:{self.port}/"

    async def _serve(self, ws, path=None):
        loop = self._loop

        def send_packet(packet):
            asyncio.run_coroutine_threadsafe(ws.send(packet), loop)

        def close():
            asyncio.run_coroutine_threadsafe(ws.close(), loop)

        client = Client(send_packet, close)
        self._accepted.put(client)
        try:
            async for message in ws:
                client._received(message if isinstance(message, bytes) else message.encode())
        except Exception:
            pass
        finally:
            client._ended()

    def accept(self, timeout):
        try:
            return self._accepted.get(timeout=timeout)
        except queue.Empty:
            raise BackendError(f"no client connected within {timeout} s") from None

    def stop(self):
        if not self._loop:
            return
        loop, server = self._loop, self._server

        async def shutdown():
            server.close()
            await server.wait_closed()

        asyncio.run_coroutine_threadsafe(shutdown(), loop).result(10)
        loop.call_soon_threadsafe(loop.stop)
        self._loop = None


class TestBackend:
    """A listening backend. `kind` is "tcp" (address (host, port)), "unix"
    (address a path) or "ws" (address (host, port)); port 0 picks a free one,
    which `start` keeps for later restarts."""

    def __init__(self, kind="tcp", address=("127.0.0.1", 0)):
        self._transport = _WebSocketTransport(address) if kind == "ws" else _StreamTransport(kind, address)
        self.clients = []

    @classmethod
    def tcp(cls, host="127.0.0.1", port=0):
        return cls("tcp", (host, port))

    @classmethod
    def unix(cls, path):
        return cls("unix", path)

    @classmethod
    def websocket(cls, host="127.0.0.1", port=0):
        return cls("ws", (host, port))

    def start(self):
        """Starts (or restarts) listening."""
        self._transport.listen()
        return self

    def stop(self):
        """Stops listening and closes every client connection."""
        for client in self.clients:
            client.close()
        self._transport.stop()

    @property
    def port(self):
        return self._transport.port

    @property
    def url(self):
        """The page URL a client connects to."""
        return self._transport.url()

    def accept(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the next client."""
        client = self._transport.accept(timeout)
        self.clients.append(client)
        return client

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
