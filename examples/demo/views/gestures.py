"""The gestures view, reached through the route "/gestures": a draggable
square with two drop targets (only the first takes it), a list whose items
are swiped away, and a gesture detector showing the last event it sent.

view(state) builds the view; handle_event(client, state, body) answers the
view's events and returns whether the event was one of them.
"""

PAGE_ID = 1
ITEM_COUNT = 4


class GesturesState:
    """What the view remembers between events."""

    def __init__(self):
        self.items = list(range(1, ITEM_COUNT + 1))
        self.drops = 0
        self.last_event = "Tap, drag, long-press, scroll or hover here."
        self.ids = {}  # role -> control id of the view built last
        self.items_by_id = {}  # dismissible id -> item number


def _gestures(state):
    if not hasattr(state, "gestures"):
        state.gestures = GesturesState()
    return state.gestures


def _box(state, text, color, width, height):
    return {"_c": "Container", "_i": state.next_id(), "width": width, "height": height,
            "bgcolor": color, "border_radius": 8, "alignment": {"x": 0, "y": 0},
            "content": {"_c": "Text", "_i": state.next_id(), "value": text}}


def _drops_text(g):
    return f"Target A: {g.drops} drop(s)"


def view(state):
    g = _gestures(state)
    ids = g.ids = {role: state.next_id() for role in
                   ("draggable", "target_a", "target_b", "drops", "detector", "last_event", "items")}
    g.items_by_id = {}
    items = []
    for number in g.items:
        item_id = state.next_id()
        g.items_by_id[item_id] = number
        items.append({
            "_c": "Dismissible", "_i": item_id, "on_dismiss": True,
            "background": _box(state, "Swiped right", "#a5d6a7", 360, 44),
            "secondary_background": _box(state, "Swiped left", "#ef9a9a", 360, 44),
            "content": _box(state, f"Item {number}: swipe me sideways", "secondarycontainer", 360, 44),
        })
    drops = {"_c": "Text", "_i": ids["drops"], "value": _drops_text(g)}
    return {
        "_c": "View", "_i": state.next_id(), "route": "/gestures",
        "spacing": 12, "padding": 24,
        "controls": [
            {"_c": "Text", "_i": state.next_id(), "value": "Gestures", "size": 24},
            {"_c": "Row", "_i": state.next_id(), "spacing": 16, "controls": [
                {"_c": "Draggable", "_i": ids["draggable"], "group": "demo",
                 "content": _box(state, "Drag me", "tertiarycontainer", 90, 70)},
                {"_c": "DragTarget", "_i": ids["target_a"], "group": "demo", "on_accept": True,
                 "content": {"_c": "Container", "_i": state.next_id(), "width": 160, "height": 70,
                             "bgcolor": "primarycontainer", "border_radius": 8,
                             "alignment": {"x": 0, "y": 0}, "content": drops}},
                {"_c": "DragTarget", "_i": ids["target_b"], "group": "other",
                 "content": _box(state, "Target B (another group)", "surfacecontainerhighest", 160, 70)},
            ]},
            {"_c": "Column", "_i": ids["items"], "spacing": 6, "controls": items},
            {"_c": "GestureDetector", "_i": ids["detector"], "mouse_cursor": "click",
             "drag_interval": 50, "hover_interval": 200,
             "on_tap": True, "on_double_tap": True, "on_secondary_tap": True, "on_long_press_start": True,
             "on_pan_start": True, "on_pan_update": True, "on_pan_end": True, "on_scroll": True,
             "on_enter": True, "on_exit": True,
             "content": {"_c": "Container", "_i": state.next_id(), "width": 360, "height": 90,
                         "bgcolor": "surfacecontainerhigh", "border_radius": 8, "padding": 12,
                         "content": {"_c": "Text", "_i": ids["last_event"], "value": g.last_event}}},
            {"_c": "Text", "_i": state.next_id(), "value": "Press Escape or use the back button to go home."},
        ],
    }


def _describe(name, data):
    if not isinstance(data, dict):
        return name
    parts = [name]
    for key in ("l", "sd", "ld"):
        point = data.get(key)
        if isinstance(point, dict) and point.get("x") is not None:
            parts.append(f"{key}=({point['x']:.0f}, {point['y']:.0f})")
    if data.get("k"):
        parts.append(data["k"])
    return " ".join(parts)


def handle_event(client, state, body):
    g = getattr(state, "gestures", None)
    if g is None:
        return False
    target, name, data = body.get("target"), body.get("name"), body.get("data")
    if target == g.ids.get("detector"):
        g.last_event = _describe(name, data)
        client.set_property(g.ids["last_event"], "value", g.last_event)
    elif target == g.ids.get("target_a") and name == "accept":
        g.drops += 1
        client.set_property(g.ids["drops"], "value", _drops_text(g))
    elif target in g.items_by_id and name == "dismiss":
        g.items.remove(g.items_by_id.pop(target))
        client.set_property(PAGE_ID, "views", state.views())
    else:
        return False
    return True
