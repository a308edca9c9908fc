// The data maps of pointer and gesture events sent to the backend: short
// keys in a fixed order, positions as {"x", "y"} in logical pixels ("l" local,
// "g" global), device kinds by name, time stamps as duration values. One
// builder per kind of toolkit event. Read next: ui/input/pointer_event.h,
// ui/gestures/gesture_details.h.
#pragma once

#include <optional>

#include "tundel/protocol/value.h"
#include "ui/gestures/gesture_details.h"
#include "ui/input/pointer_event.h"

namespace tundel {

// {"x": dx, "y": dy}.
Value offsetToMap(ui::Offset offset);

// Any raw pointer event; "ld" is the local position minus `previousLocal`
// ({"x": null, "y": null} without one).
ValueMap pointerEventToMap(const ui::PointerEvent& event, std::optional<ui::Offset> previousLocal = std::nullopt);
ValueMap pointerScrollToMap(const ui::PointerEvent& event);
ValueMap forcePressToMap(const ui::ForcePressDetails& details);
ValueMap tapDownToMap(const ui::TapDownDetails& details);
ValueMap tapUpToMap(const ui::TapUpDetails& details);
ValueMap longPressDownToMap(const ui::LongPressDownDetails& details);
ValueMap longPressStartToMap(const ui::LongPressStartDetails& details);
ValueMap longPressMoveUpdateToMap(const ui::LongPressMoveUpdateDetails& details);
ValueMap longPressEndToMap(const ui::LongPressEndDetails& details);
ValueMap dragStartToMap(const ui::DragStartDetails& details);
// "ld" and "gd" are measured from the previous update's positions, which the
// calling widget keeps.
ValueMap dragUpdateToMap(const ui::DragUpdateDetails& details, ui::Offset previousLocal, ui::Offset previousGlobal);
ValueMap dragEndToMap(const ui::DragEndDetails& details);
ValueMap scaleStartToMap(const ui::ScaleStartDetails& details);
ValueMap scaleUpdateToMap(const ui::ScaleUpdateDetails& details);
ValueMap scaleEndToMap(const ui::ScaleEndDetails& details);

}  // namespace tundel
