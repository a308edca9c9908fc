// Turns Qt key events into key events: the logical key (with left/right
// modifiers told apart by the native key), the text typed, repeat, and the
// modifier state after the event.
#pragma once

#include "ui/focus/key_event.h"

#include <optional>

class QKeyEvent;

namespace ui {

// Nothing when the event carries no key (Qt::Key_unknown without text) or
// is the release half of an auto-repeat (the key stays down).
std::optional<KeyEvent> keyEventFromQt(const QKeyEvent& event, Duration timeStamp);

}  // namespace ui
