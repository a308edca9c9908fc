"""Checks our msgpack bytes against Debian's python3-msgpack.

Each input line is "<python expression>\t<hex of our encoding>". For each the
script prints one line: "OK", or "DIFF <hex of python's encoding>" when the
bytes differ, or "DECODE <repr>" when python reads our bytes as another value.
"""
import sys

import msgpack
from msgpack import ExtType


def main():
    for line in sys.stdin:
        expression, ours_hex = line.rstrip("\n").split("\t")
        expected = eval(expression, {"ExtType": ExtType})
        ours = bytes.fromhex(ours_hex)
        theirs = msgpack.packb(expected, use_bin_type=True)
        decoded = msgpack.unpackb(ours, raw=False, strict_map_key=False)
        if theirs != ours:
            print("DIFF " + theirs.hex())
        elif decoded != expected or list(_keys(decoded)) != list(_keys(expected)):
            print("DECODE " + repr(decoded)[:200])
        else:
            print("OK")


def _keys(value):
    """Keys of every map in depth-first order, so that order is compared too."""
    if isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from _keys(item)
    elif isinstance(value, (list, tuple)):
        for item in value:
            yield from _keys(item)


if __name__ == "__main__":
    main()
