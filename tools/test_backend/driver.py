"""Runs a TestBackend driven by JSON commands, one per line, on standard input.

Usage: driver.py (--tcp HOST[:PORT] | --unix PATH | --ws HOST[:PORT])

Prints {"ready": true, "port": P, "url": U} once listening, then answers each
command with one line: {"ok": true, "result": R} or {"ok": false, "error": E}.
A command is {"cmd": NAME, "args": {...}}. NAME is a method of the current
client (the last one accepted): expect_register, answer_register, register,
expect_message, expect_event, expect_update, expect_response, expect_frame,
patch, set_property, invoke, call, reflect, python_output, crash, send_frame, send_raw,
announce_packet, close, wait_closed; or of the backend: accept, start, stop; or "log" (every
item the current client sent, in arrival order) or "quit".

JSON has no byte strings: {"$bytes": "<hex>"} stands for one in both
directions; received dates, times and durations come back as {"$text": ...}.
"""

import argparse
import datetime
import json
import os
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tundel_backend import BackendError, Frame, Message, TestBackend  # noqa: E402

CLIENT_COMMANDS = {
    "expect_register", "answer_register", "register", "expect_message", "expect_event",
    "expect_update", "expect_response", "expect_frame", "patch", "set_property", "invoke",
    "call", "reflect", "python_output", "crash", "send_frame", "send_raw", "announce_packet", "close",
    "wait_closed",
}
BACKEND_COMMANDS = {"accept", "start", "stop"}


def to_json(value):
    if isinstance(value, (bytes, bytearray)):
        return {"$bytes": bytes(value).hex()}
    if isinstance(value, (datetime.datetime, datetime.time, datetime.timedelta)):
        return {"$text": str(value)}
    if isinstance(value, dict):
        return {str(k): to_json(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [to_json(v) for v in value]
    if isinstance(value, Message):
        return {"action": value.name, "body": to_json(value.body)}
    if isinstance(value, Frame):
        return {"frame": value.channel_id, "payload": to_json(value.payload)}
    if isinstance(value, BackendError):
        return {"error": str(value)}
    if value is None or isinstance(value, (bool, int, float, str)):
        return value
    return None  # a client or the backend itself: nothing to show


def from_json(value):
    if isinstance(value, dict):
        if set(value) == {"$bytes"}:
            return bytes.fromhex(value["$bytes"])
        return {k: from_json(v) for k, v in value.items()}
    if isinstance(value, list):
        return [from_json(v) for v in value]
    return value


def address(text, default_host="127.0.0.1"):
    host, _, port = text.rpartition(":") if ":" in text else (text, "", "0")
    return (host.strip("[]") or default_host, int(port or 0))


def main():
    parser = argparse.ArgumentParser()
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--tcp")
    where.add_argument("--unix")
    where.add_argument("--ws")
    options = parser.parse_args()
    if options.unix:
        backend = TestBackend.unix(options.unix)
    elif options.ws:
        backend = TestBackend.websocket(*address(options.ws))
    else:
        backend = TestBackend.tcp(*address(options.tcp))
    backend.start()
    reply({"ready": True, "port": backend.port, "url": backend.url})

    client = None
    for line in sys.stdin:
        if not line.strip():
            continue
        try:
            command = json.loads(line)
            name, args = command["cmd"], from_json(command.get("args") or {})
            if name == "quit":
                reply({"ok": True, "result": None})
                break
            if name == "log":
                result = client.log if client else []
            elif name in BACKEND_COMMANDS:
                result = getattr(backend, name)(**args)
                if name == "accept":
                    client = result
            elif name in CLIENT_COMMANDS:
                if client is None:
                    raise BackendError("no client has connected yet")
                result = getattr(client, name)(**args)
            else:
                raise BackendError(f"unknown command {name}")
            reply({"ok": True, "result": to_json(result)})
        except Exception as error:  # the test reads the error and fails there
            traceback.print_exc(file=sys.stderr)
            reply({"ok": False, "error": f"{type(error).__name__}: {error}"})
    backend.stop()


def reply(value):
    sys.stdout.write(json.dumps(value) + "\n")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
