// The desktop key bindings of text editing on Linux and Windows: arrows,
// Home/End, Page Up/Down, Backspace/Delete with Control for words, the
// clipboard keys (including Ctrl+Insert, Shift+Insert, Shift+Delete) and
// undo/redo. Editable widgets install them inside their own focus.
#pragma once

#include "ui/foundation/widget_options.h"
#include "ui/widgets/input/shortcuts.h"

#include <vector>

namespace ui {

// The desktop platform this build runs on (Windows or Linux).
TargetPlatform hostPlatform();

// The bindings for `platform` (other platforms get the Linux ones).
const std::vector<ShortcutBinding>& defaultTextEditingShortcuts(TargetPlatform platform);

}  // namespace ui
