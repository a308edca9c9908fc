#!/usr/bin/python3
"""The Ombex demo: a small Python program that serves a page to the client.

Usage: demo.py [--port PORT] [--url-file PATH] [--semantics-debugger]

It listens on loopback (a free port unless --port is given), prints the page
URL, writes it to --url-file when given, and serves every client that
connects: the page with its views, and answers to the user's events.
With --semantics-debugger the page starts with the semantics overlay on
(the A key switches it).

Each view is a plain function in views/ that returns the view's control map;
a new view is a new module there plus a line in VIEWS below.
"""

import argparse
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "test_backend"))
sys.path.insert(0, HERE)

from tundel_backend import BackendError, Message, TestBackend  # noqa: E402
from views import buttons, content, gestures, home, second  # noqa: E402

PAGE_ID = 1
# Route -> the function that builds that view.
VIEWS = {
    "/": home.view,
    "/second": second.view,
    "/content": lambda state: content.content_view(state.ids),
    "/gestures": gestures.view,
    "/buttons": buttons.view,
}
SEEDS = ["indigo", "teal", "deeporange", "pink", "green"]


class DemoState:
    """What the page shows: the route stack, the seed colour and the mode."""

    def __init__(self, semantics_debugger=False):
        self.routes = ["/"]
        self.semantics_debugger = semantics_debugger
        self.seed = 0
        self.dark = False
        self.ids = itertools.count(100)
        self.clicks = 0

    def next_id(self):
        return next(self.ids)

    def theme(self):
        return {"color_scheme_seed": SEEDS[self.seed]}

    def theme_mode(self):
        return "dark" if self.dark else "light"

    def views(self):
        return [VIEWS[route](self) for route in self.routes]

    def page(self):
        return {
            "title": "Ombex demo",
            "theme": self.theme(),
            "theme_mode": self.theme_mode(),
            "on_keyboard_event": True,
            "show_semantics_debugger": self.semantics_debugger,
            "views": self.views(),
        }


def go_to(state, route):
    """A route the client reports: the stack up to it (home below the rest)."""
    path = route.split("?")[0].split("#")[0]
    if path not in VIEWS:
        path = "/"
    state.routes = ["/"] if path == "/" else ["/", path]


def handle_event(client, state, body):
    name, data = body.get("name"), body.get("data")
    if gestures.handle_event(client, state, body) or buttons.on_event(client, state, body):
        return
    if name == "route_change":
        go_to(state, data["route"])
        client.set_property(PAGE_ID, "views", state.views())
    elif name == "view_pop":
        if data["route"] in state.routes and len(state.routes) > 1:
            state.routes.remove(data["route"])
        client.set_property(PAGE_ID, "views", state.views())
    elif name == "keyboard_event":
        key = (data or {}).get("key", "").upper()
        if key == "D":  # light / dark
            state.dark = not state.dark
            client.set_property(PAGE_ID, "theme_mode", state.theme_mode())
        elif key == "S":  # the next seed colour
            state.seed = (state.seed + 1) % len(SEEDS)
            client.set_property(PAGE_ID, "theme", state.theme())
        elif key == "N":  # the second view, through the client's router
            client.call(PAGE_ID, "push_route", {"route": "/second"}, timeout=10)
        elif key == "C":  # the content view: layouts, texts, icons, images
            client.call(PAGE_ID, "push_route", {"route": "/content"}, timeout=10)
        elif key == "G":  # the gestures view: drag and drop, swipes, a gesture detector
            client.call(PAGE_ID, "push_route", {"route": "/gestures"}, timeout=10)
        elif key == "B":  # the buttons view: a counter and every kind of button
            client.call(PAGE_ID, "push_route", {"route": "/buttons"}, timeout=10)
        elif key == "A":  # the semantics overlay: what assistive technology sees
            state.semantics_debugger = not state.semantics_debugger
            client.set_property(PAGE_ID, "show_semantics_debugger", state.semantics_debugger)
        else:
            return
        if key in ("D", "S"):
            client.set_property(PAGE_ID, "views", state.views())


def serve(client, semantics_debugger):
    request = client.expect_register(timeout=None)
    state = DemoState(semantics_debugger)
    go_to(state, request["page"].get("route") or "/")
    client.answer_register(page_patch=state.page())
    while True:
        item = client.next(timeout=None)
        if isinstance(item, Message) and item.name == "control_event":
            handle_event(client, state, item.body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--url-file")
    parser.add_argument("--semantics-debugger", action="store_true")
    options = parser.parse_args()
    backend = TestBackend.tcp("127.0.0.1", options.port).start()
    print(f"Ombex demo serving {backend.url}", flush=True)
    if options.url_file:
        with open(options.url_file, "w") as out:
            out.write(backend.url)
    while True:
        client = backend.accept(timeout=None)
        try:
            serve(client, options.semantics_debugger)
        except BackendError as error:  # the client went away: wait for the next
            print(f"Ombex demo: {error}", flush=True)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
