"""The client's protocol over the in-process bridge, as a packaged program
speaks it: one bridge message is one packet; type 0 is a message, msgpack
[action, body]. Needs msgpack (Debian: python3-msgpack)."""

import os
import queue

import hesk_bridge
import msgpack

REGISTER_CLIENT, PATCH_CONTROL, CONTROL_EVENT, UPDATE_CONTROL = 1, 2, 3, 4
INVOKE_METHOD, SESSION_CRASHED, PYTHON_OUTPUT = 5, 6, 7
REPLACE = 0


class Connection:
    """Packets from the client wait in a queue: the bridge's handler only
    hands them over, and the program takes them on its own thread."""

    def __init__(self, port=None):
        self.port = int(port if port is not None else os.environ["TUNDEL_HESK_BRIDGE_PORT"])
        self._inbox = queue.Queue()
        hesk_bridge.register_handler(self.port, self._inbox.put)
        hesk_bridge.register_session_restart(self._on_restart)

    def _on_restart(self, ports):
        # A new client session in the same process: move to its port.
        if "protocol" in ports:
            hesk_bridge.register_handler(self.port, None)
            self.port = ports["protocol"]
            hesk_bridge.register_handler(self.port, self._inbox.put)

    def send(self, action, body):
        hesk_bridge.send(self.port, b"\x00" + msgpack.packb([action, body], use_bin_type=True))

    def send_raw(self, packet):
        hesk_bridge.send(self.port, bytes(packet))

    def receive(self):
        """The next message as (action, body); other packets are skipped."""
        while True:
            packet = self._inbox.get()
            if packet[:1] == b"\x00":
                action, body = msgpack.unpackb(packet[1:], raw=False, strict_map_key=False)
                return action, body

    def set_property(self, control_id, key, value):
        self.send(PATCH_CONTROL, {"id": control_id, "patch": [[0], [REPLACE, 0, key, value]]})
