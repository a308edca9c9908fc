"""A web-socket backend for the channel tests (Debian's python3-websockets).

Usage: web_socket_peer.py HOST PATH MODE

Serves one endpoint PATH; a handshake for any other path gets 404.
Modes:
  echo      send every binary message back
  text      first send a text message, then echo
  greet     first send the binary message 00 67 (as soon as the handshake is done), then echo
  close     send the binary message 00 68 69, then close
  oversize  announce a binary frame far larger than any packet, send nothing more

Prints "READY <port>" once listening, "CLIENT_CLOSED" when the client's
connection has ended.
"""

import asyncio
import http
import struct
import sys

import websockets


async def main():
    host, path, mode = sys.argv[1], sys.argv[2], sys.argv[3]

    async def check_path(request_path, _headers):
        if request_path != path:
            return http.HTTPStatus.NOT_FOUND, [], b"no such endpoint\n"
        return None

    async def handler(ws, _path=None):
        try:
            if mode == "text":
                await ws.send("not a packet")
            if mode == "greet":
                await ws.send(b"\x00g")
            if mode == "close":
                await ws.send(b"\x00hi")
                await ws.close()
                return
            if mode == "oversize":
                # FIN + binary, 64-bit length of 1 GiB, unmasked (server side).
                ws.transport.write(b"\x82\x7f" + struct.pack(">Q", 1 << 30))
                await ws.wait_closed()
                return
            async for message in ws:
                if isinstance(message, bytes):
                    await ws.send(message)
        except websockets.ConnectionClosed:
            pass
        finally:
            print("CLIENT_CLOSED", flush=True)

    async with websockets.serve(handler, host, 0, process_request=check_path,
                                max_size=None) as server:
        port = next(iter(server.sockets)).getsockname()[1]
        print(f"READY {port}", flush=True)
        await asyncio.Future()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
