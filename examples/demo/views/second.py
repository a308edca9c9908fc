"""The second view, reached through the route "/second"; back returns home."""


def view(state):
    return {
        "_c": "View", "_i": state.next_id(), "route": "/second",
        "padding": 24, "bgcolor": "surfacecontainerhigh",
        "controls": [
            {"_c": "Text", "_i": state.next_id(), "value": "The second view", "size": 24},
            {"_c": "Text", "_i": state.next_id(), "value": "Press Escape or use the back button to go home."},
        ],
    }
