"""A counter, packaged beside the client and run inside it (production
mode). It registers with the client, shows a text and a button, and counts
the clicks. OMBEX_DEMO_FIRST_PAGE=oversized or =broken sends a first page the
client cannot take, to see the boot screen's error."""

import os

from tundel_protocol import CONTROL_EVENT, REGISTER_CLIENT, Connection

COUNT_TEXT, ADD_BUTTON = 11, 12


def first_page():
    return {
        "title": "Counter",
        "views": [{"_c": "View", "_i": 10, "route": "/", "controls": [
            {"_c": "Text", "_i": COUNT_TEXT, "value": "Clicks: 0", "size": 24},
            {"_c": "Button", "_i": ADD_BUTTON, "content": "Add one", "on_click": True},
        ]}],
    }


def answer_registration(connection):
    variant = os.environ.get("OMBEX_DEMO_FIRST_PAGE", "")
    if variant == "oversized":
        connection.send_raw(b"\x00" + b"\x00" * (256 * 1024 * 1024 + 1))
    elif variant == "broken":
        connection.send_raw(b"\x00\xc1")
    else:
        connection.send(REGISTER_CLIENT, {"session_id": "demo", "page_patch": first_page(), "error": None})


def main():
    connection = Connection()
    clicks = 0
    while True:
        action, body = connection.receive()
        if action == REGISTER_CLIENT:
            print("Client registered, page size %sx%s" % (body["page"].get("width"), body["page"].get("height")))
            answer_registration(connection)
        elif action == CONTROL_EVENT and body.get("target") == ADD_BUTTON and body.get("name") == "click":
            clicks += 1
            connection.set_property(COUNT_TEXT, "value", "Clicks: %d" % clicks)


if __name__ == "__main__":
    main()
