// The material scaffold of a control with a scaffold's slots: a "View" and a
// "Pagelet" read the floating button and its location, the drawers, the
// bottom bar, the bottom sheet and the background the same way, and answer
// the same four drawer methods. Read next: view_control.h, pagelet_control.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/foundation/key.h"
#include "ui/framework/widget.h"

#include <string_view>

namespace ui::material {
class ScaffoldState;
}

namespace tundel {

class ThemeColors;

struct ControlScaffoldSlots {
  ui::WidgetRef appBar = {};
  ui::WidgetRef body = {};
  ui::Key key = {};
};

// A scaffold with `slots` and, from `control`: "floating_action_button" at
// "floating_action_button_location", "drawer" and "end_drawer" (closing one
// sends it "dismiss"), "navigation_bar" (else "bottom_appbar"),
// "bottom_sheet" and "bgcolor".
ui::WidgetRef buildControlScaffold(const Control& control, const ThemeColors& colors, ControlScaffoldSlots slots);

// Whether `name` is one of "show_drawer", "close_drawer", "show_end_drawer",
// "close_end_drawer"; runs it on `scaffold` when there is one.
bool runDrawerMethod(ui::material::ScaffoldState* scaffold, std::string_view name);

}  // namespace tundel
