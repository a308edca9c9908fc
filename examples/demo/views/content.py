"""The "Content" view of the demo: containers, rows, columns, stacks, a
responsive row, texts, icons and images.

content_view(ids) returns the view's control map; `ids` hands out control
ids (any iterator of integers, for example itertools.count(1000)).
"""
import base64
import os
import sys
import zlib
import struct

_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(_ROOT, "tools"))
import gen_icon_tables  # noqa: E402  (the same ordered tables the client uses)

_NAMES = os.path.join(_ROOT, "tools", "icon_names")


def material_icon(name):
    """The code of a material icon by its identifier ("home_outlined")."""
    names = [row[0] for row in gen_icon_tables.material_names(_NAMES)]
    return 1 << 16 | names.index(name)


def ios_icon(name):
    """The code of an iOS-style icon by its name ("airplane")."""
    names = [row[0] for row in gen_icon_tables.ios_names(_NAMES)]
    return 2 << 16 | names.index(name)


def _png(width, height, rgb):
    """A tiny one-colour PNG."""
    raw = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">'
        '<defs><linearGradient id="g"><stop offset="0" stop-color="#3f51b5"/>'
        '<stop offset="1" stop-color="#e91e63"/></linearGradient></defs>'
        '<circle cx="24" cy="24" r="22" fill="url(#g)"/></svg>')


def content_view(ids):
    def c(type_name, **props):
        props["_c"] = type_name
        props["_i"] = next(ids)
        return props

    def text(value, **props):
        return c("Text", value=value, **props)

    boxes = c("Row", spacing=12, _internals={"host_expanded": True}, controls=[
        c("Container", width=80, height=80, bgcolor="#3f51b5", border_radius=12,
          shadow=[{"color": "#66000000", "blur_radius": 8, "offset": [0, 4]}],
          _internals={"skip_properties": ["width", "height", "margin"]}),
        c("Container", width=80, height=80, shape="circle",
          gradient={"_type": "linear", "colors": ["#ff9800", "#e91e63"]},
          _internals={"skip_properties": ["width", "height", "margin"]}),
        c("Container", height=80, expand=True, ink=True, on_click=True, padding=12,
          bgcolor="#e0f2f1", border_radius=8, alignment={"x": 0, "y": 0},
          border={"top": {"width": 2, "color": "#009688"}, "bottom": {"width": 2, "color": "#009688"},
                  "left": {"width": 2, "color": "#009688"}, "right": {"width": 2, "color": "#009688"}},
          content=text("Click me (ink)"),
          _internals={"skip_properties": ["width", "height", "margin"]}),
    ])

    stack = c("Stack", width=240, height=100, _internals={"host_positioned": True}, controls=[
        c("Container", bgcolor="#eeeeee", width=240, height=100),
        c("Container", bgcolor="#8bc34a", width=60, height=40, left=10, top=10),
        c("Container", bgcolor="#03a9f4", width=60, height=40, right=10, bottom=10),
        text("Stack", left=100, top=40),
    ])

    responsive = c("ResponsiveRow", controls=[
        c("Container", bgcolor="#ffcdd2", height=40, padding=8, col={"": 12, "sm": 6, "md": 4},
          content=text("cell %d" % i))
        for i in range(1, 4)
    ])

    texts = c("Column", spacing=4, controls=[
        text("Headline", theme_style="headlineSmall"),
        text("Bold, italic and coloured", weight="w700", italic=True, color="#6a1b9a"),
        c("Container", width=220, content=text(
            "A long line that does not fit in its box ends with an ellipsis",
            max_lines=1, overflow="ellipsis")),
        text("Rich ", spans=[c("TextSpan", text="spans", style={"weight": "bold", "color": "#d32f2f"}),
                             c("TextSpan", text=" and more")]),
        text("Selectable text: drag over me", selectable=True),
    ])

    icons = c("Row", spacing=16, controls=[
        c("Icon", icon=material_icon("home"), size=32, color="#3f51b5"),
        c("Icon", icon=material_icon("home_outlined"), size=32),
        c("Icon", icon=material_icon("favorite_rounded"), size=32, color="#e91e63"),
        c("Icon", icon=material_icon("settings_sharp"), size=32),
        c("Icon", icon=ios_icon("airplane"), size=32, color="#009688"),
        c("Icon", icon=ios_icon("heart_fill"), size=32, color="#d32f2f"),
    ])

    images = c("Row", spacing=16, controls=[
        c("Image", src=base64.b64encode(_png(48, 48, (255, 152, 0))).decode(), width=48, height=48),
        c("Image", src=_SVG, width=48, height=48),
        c("Image", src=list(_png(48, 48, (76, 175, 80))), width=48, height=48, border_radius=24),
        c("Image", src="../outside.png", width=48, height=48,
          error_content=text("refused", color="#d32f2f")),
        c("CircleAvatar", content="AB", bgcolor="#3f51b5", color="#ffffff"),
    ])

    return c("View", route="/content", padding=16, scroll="auto", controls=[
        c("Column", spacing=20, controls=[
            text("Boxes", theme_style="titleMedium"), boxes,
            text("Stack", theme_style="titleMedium"), stack,
            text("Responsive row", theme_style="titleMedium"), responsive,
            text("Text", theme_style="titleMedium"), texts,
            text("Icons", theme_style="titleMedium"), icons,
            text("Images", theme_style="titleMedium"), images,
        ]),
    ])
