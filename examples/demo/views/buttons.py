"""The buttons view: a counter the program keeps (each click on "Add one"
comes here as an event, and the new count goes back as a patch) and one of
each kind of button, whose clicks show in the line below them."""

from .content import material_icon

# Ids of the controls the events below patch, fixed so that rebuilding the
# view (a theme switch) keeps them.
COUNT_TEXT = 50
ADD_BUTTON = 51
LAST_CLICK_TEXT = 52

KINDS = [
    ("Button", {"content": "Elevated"}),
    ("FilledButton", {"content": "Filled", "icon": material_icon("add")}),
    ("FilledTonalButton", {"content": "Tonal"}),
    ("OutlinedButton", {"content": "Outlined"}),
    ("TextButton", {"content": "Text"}),
    ("CupertinoFilledButton", {"content": "iOS filled"}),
    ("CupertinoTintedButton", {"content": "iOS tinted"}),
    ("IconButton", {"icon": material_icon("favorite")}),
    ("FilledIconButton", {"icon": material_icon("thumb_up")}),
    ("FilledTonalIconButton", {"icon": material_icon("share")}),
    ("OutlinedIconButton", {"icon": material_icon("delete")}),
    ("FloatingActionButton", {"icon": material_icon("edit"), "content": "Compose"}),
]
FIRST_KIND_ID = 60
CHIP = 80
SEGMENTED = 81
SLIDING = 82


def view(state):
    kinds = [
        {"_c": kind, "_i": FIRST_KIND_ID + index, "on_click": True, "tooltip": kind, **props}
        for index, (kind, props) in enumerate(KINDS)
    ]
    return {
        "_c": "View", "_i": state.next_id(), "route": "/buttons",
        "padding": 24, "spacing": 16,
        "controls": [
            {"_c": "Text", "_i": state.next_id(), "value": "Buttons", "size": 24},
            {"_c": "Row", "_i": state.next_id(), "spacing": 16, "controls": [
                {"_c": "FilledButton", "_i": ADD_BUTTON, "content": "Add one", "icon": material_icon("add"),
                 "on_click": True},
                {"_c": "Text", "_i": COUNT_TEXT, "value": count_text(state), "size": 20},
            ]},
            # The text buttons, then the iOS-style, icon and floating ones.
            {"_c": "Row", "_i": state.next_id(), "spacing": 8, "controls": kinds[:5]},
            {"_c": "Row", "_i": state.next_id(), "spacing": 8, "controls": kinds[5:]},
            # Choosers: each writes its own selection back and tells us.
            {"_c": "Row", "_i": state.next_id(), "spacing": 16, "controls": [
                {"_c": "Chip", "_i": CHIP, "label": "Starred", "leading": {"_c": "Icon", "_i": state.next_id(), "icon": material_icon("star"), "size": 18},
                 "on_select": True, "mouse_cursor": "click"},
                {"_c": "SegmentedButton", "_i": SEGMENTED, "selected": ["day"], "on_change": True, "segments": [
                    {"_c": "Segment", "_i": state.next_id(), "value": "day", "label": "Day"},
                    {"_c": "Segment", "_i": state.next_id(), "value": "week", "label": "Week"},
                    {"_c": "Segment", "_i": state.next_id(), "value": "month", "label": "Month"},
                ]},
                {"_c": "CupertinoSlidingSegmentedButton", "_i": SLIDING, "selected_index": 0, "on_change": True,
                 "controls": [
                     {"_c": "Text", "_i": state.next_id(), "value": "One"},
                     {"_c": "Text", "_i": state.next_id(), "value": "Two"},
                     {"_c": "Text", "_i": state.next_id(), "value": "Three"},
                 ]},
            ]},
            {"_c": "Text", "_i": LAST_CLICK_TEXT, "value": "Click any button."},
        ],
    }


def count_text(state):
    return f"Clicked {state.clicks} time{'' if state.clicks == 1 else 's'}"


def on_event(client, state, body):
    """Handles a click on this view's buttons; returns whether it did."""
    target = body.get("target")
    if target in (CHIP, SEGMENTED, SLIDING) and body.get("name") in ("select", "change"):
        client.set_property(LAST_CLICK_TEXT, "value", f"Chose {body.get('data')} ({target})")
        return True
    if body.get("name") != "click":
        return False
    if target == ADD_BUTTON:
        state.clicks += 1
        client.set_property(COUNT_TEXT, "value", count_text(state))
        return True
    if FIRST_KIND_ID <= target < FIRST_KIND_ID + len(KINDS):
        kind = KINDS[target - FIRST_KIND_ID][0]
        client.set_property(LAST_CLICK_TEXT, "value", f"Last click: {kind} ({target})")
        return True
    return False
