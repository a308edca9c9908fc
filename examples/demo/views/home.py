"""The home view: a title, a few texts and containers, and the keys that
switch the theme."""


def view(state):
    mode = "dark" if state.dark else "light"
    return {
        "_c": "View", "_i": state.next_id(), "route": "/",
        "spacing": 12, "padding": 24,
        "controls": [
            {"_c": "Text", "_i": state.next_id(), "value": "Welcome to Ombex", "size": 28},
            {"_c": "Text", "_i": state.next_id(),
             "value": f"This page comes from a Python program. Theme: {mode}, seed {state.seed}."},
            {"_c": "Container", "_i": state.next_id(), "width": 240, "height": 60,
             "bgcolor": "primarycontainer", "border_radius": 12,
             "content": {"_c": "Text", "_i": state.next_id(), "value": "A container"}},
            {"_c": "Text", "_i": state.next_id(),
             "value": "Keys: D switches light/dark, S the seed colour, N opens the second view, C the content view, G the gestures view, B the buttons, A the semantics overlay."},
        ],
    }
