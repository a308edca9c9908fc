"""A socket backend for the channel tests: one client, length-prefixed packets.

Usage: socket_peer.py (--tcp HOST | --unix PATH) MODE [options]

Modes:
  echo    send every received packet back; the reply bytes of one read are
          written in pieces of the --chunks sizes (cycled), so packets and
          their length prefixes are split at awkward places and several
          packets can share one write; with --greet, first send that packet
          (hex) as soon as the client is accepted
  script  write the bytes of --hex in pieces of the --chunks sizes, then
          close the connection, or with --hold wait until the client closes

Prints "READY <port>" once listening (port 0 for a Unix socket),
"CLIENT_CLOSED" when the client has closed its side.
"""

import argparse
import os
import socket
import struct
import sys
import time


def write_in_pieces(conn, data, chunks):
    pos = 0
    i = 0
    while pos < len(data):
        size = chunks[i % len(chunks)]
        i += 1
        conn.sendall(data[pos:pos + size])
        pos += size
        # Give the first pieces a chance to arrive on their own; after that
        # the pieces are only small writes, so long packets stay quick.
        if i <= 64:
            time.sleep(0.001)


def echo(conn, chunks):
    pending = b""
    while True:
        data = conn.recv(65536)
        if not data:
            return
        pending += data
        reply = b""
        while len(pending) >= 4:
            (length,) = struct.unpack("<I", pending[:4])
            if len(pending) < 4 + length:
                break
            reply += pending[:4 + length]
            pending = pending[4 + length:]
        if reply:
            write_in_pieces(conn, reply, chunks)


def wait_for_close(conn):
    while conn.recv(65536):
        pass


def main():
    parser = argparse.ArgumentParser()
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--tcp")
    where.add_argument("--unix")
    parser.add_argument("mode", choices=["echo", "script"])
    parser.add_argument("--chunks", default="65536")
    parser.add_argument("--hex", default="")
    parser.add_argument("--hold", action="store_true")
    parser.add_argument("--greet")
    args = parser.parse_args()
    chunks = [int(c) for c in args.chunks.split(",")]

    if args.tcp:
        family = socket.AF_INET6 if ":" in args.tcp else socket.AF_INET
        server = socket.socket(family, socket.SOCK_STREAM)
        server.bind((args.tcp, 0))
        port = server.getsockname()[1]
    else:
        if os.path.exists(args.unix):
            os.unlink(args.unix)
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(args.unix)
        port = 0
    server.listen(1)
    print(f"READY {port}", flush=True)

    conn, _ = server.accept()
    if args.tcp:
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    try:
        if args.mode == "echo":
            if args.greet is not None:
                greeting = bytes.fromhex(args.greet)
                conn.sendall(struct.pack("<I", len(greeting)) + greeting)
            echo(conn, chunks)
            print("CLIENT_CLOSED", flush=True)
        else:
            write_in_pieces(conn, bytes.fromhex(args.hex), chunks)
            if args.hold:
                wait_for_close(conn)
                print("CLIENT_CLOSED", flush=True)
    except ConnectionResetError:
        print("CLIENT_CLOSED", flush=True)
    finally:
        conn.close()
        server.close()
        if args.unix and os.path.exists(args.unix):
            os.unlink(args.unix)


if __name__ == "__main__":
    sys.exit(main())
