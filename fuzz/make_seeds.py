"""Writes the fuzz targets' seed corpora into fuzz/corpus/<target>/.

The seeds are real messages as the Python test backend encodes them (its
codec in tools/test_backend/tundel_backend.py), so fuzzing starts from the
shapes a backend sends. Run it again after changing the messages below;
file names are the content's hash, so unchanged seeds stay as they are.

Usage: /usr/bin/python3 fuzz/make_seeds.py
"""

import datetime
import hashlib
import os
import struct
import sys

import msgpack

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "test_backend"))

from tundel_backend import (  # noqa: E402
    ADD, INVOKE_METHOD, MOVE, PATCH_CONTROL, PYTHON_OUTPUT, REGISTER_CLIENT, REMOVE, REPLACE,
    SESSION_CRASHED, _ext_default, encode_frame, encode_message)

PAGE = {"_c": "Page", "_i": 1, "route": "/", "title": "Seeds", "views": [
    {"_c": "View", "_i": 2, "route": "/", "padding": [8, 8, 8, 8], "controls": [
        {"_c": "Text", "_i": 3, "value": "Hello", "style": {"size": 14, "weight": "bold", "color": "primary"}},
        {"_c": "Column", "_i": 4, "spacing": 4, "alignment": "center", "controls": [
            {"_c": "Container", "_i": 5, "width": 100.5, "bgcolor": "#ff336699",
             "border_radius": {"top_left": 4, "bottom_right": 8},
             "gradient": {"type": "linear", "colors": ["red", "blue"], "stops": [0.0, 1.0]},
             "content": {"_c": "Text", "_i": 6, "value": "in a box"}},
            {"_c": "Text", "_i": 7, "value": "when", "data": datetime.datetime(2026, 12, 15, 18, 0)},
        ]},
    ]},
]}

PATCHES = [
    [3, [[0], [REPLACE, 0, "value", "changed"]]],
    [4, [[0, {"controls": [1]}], [ADD, 1, 0, {"_c": "Text", "_i": 20, "value": "new"}]]],
    [4, [[0, {"controls": [1]}], [REMOVE, 1, 1]]],
    [4, [[0, {"controls": [1]}], [MOVE, 1, 0, 1, 1]]],
    [5, [[0, {"content": [1]}], [REPLACE, 1, "value", "inner"]]],
    [2, [[0, {"controls": [1, {"1": [2]}]}], [REPLACE, 2, "spacing", 10]]],
]

DECODER_VALUES = [
    "red", "primary,0.5", "#80ff0000", [1, 2, 3, 4], {"left": 1, "top": 2, "right": 3, "bottom": 4},
    {"x": 0.5, "y": -1}, {"width": 2, "color": "blue", "stroke_align": -1},
    {"type": "radial", "colors": ["red", "green"], "center": {"x": 0, "y": 0}, "radius": 0.5},
    {"type": "sweep", "colors": ["red", "green"], "start_angle": 0, "end_angle": 3.14},
    {"color": "black", "blur_radius": 4, "spread_radius": 1, "offset": {"x": 2, "y": 2}},
    {"duration": 300, "curve": "easeInOut"}, {"angle": 0.5, "alignment": {"x": 0, "y": 0}},
    {"hovered": "red", "pressed": "blue", "default": "green"}, {"type": "rounded_rectangle", "radius": 8},
    {"languageCode": "en", "countryCode": "US"}, 0xE87C, 12.5, True, None,
    datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc), datetime.timedelta(seconds=3),
    [["translate", 1, 2], ["rotate", 0.5], ["scale", 2, 2]],
]


def pack(value):
    return msgpack.packb(value, use_bin_type=True, default=_ext_default)


def messages():
    return [
        encode_message(REGISTER_CLIENT, {"session_id": "s", "page_patch": PAGE, "error": ""}),
        *[encode_message(PATCH_CONTROL, {"id": cid, "patch": patch}) for cid, patch in PATCHES],
        encode_message(INVOKE_METHOD, {"control_id": 3, "call_id": "c1", "name": "focus", "args": {"x": 1},
                                       "timeout": 5}),
        encode_message(PYTHON_OUTPUT, {"text": "hello\n", "is_stderr": False}),
        encode_message(SESSION_CRASHED, {"message": "boom"}),
    ]


def framed(packets, chunk):
    return bytes([chunk]) + b"".join(struct.pack("<I", len(p)) + p for p in packets)


def write(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for seed in seeds:
        name = hashlib.sha1(seed).hexdigest()[:16]
        with open(os.path.join(folder, name), "wb") as f:
            f.write(seed)


def main():
    msgs = messages()
    write("msgpack", [m[1:] for m in msgs] + [pack(v) for v in DECODER_VALUES])
    write("packets", [framed([m], 255) for m in msgs]
          + [framed(msgs, 7), framed([encode_frame(3, b"payload"), msgs[1]], 0)])
    write("patches", [pack(PATCHES)] + [pack([p]) for p in PATCHES])
    write("decoders", [pack(v) for v in DECODER_VALUES])


if __name__ == "__main__":
    main()
