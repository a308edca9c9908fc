// The badge of the common wrapper: "badge" as a text or number, or as a
// badge control with its label, colours, sizes and placement. The badge sits
// on the control's top-end corner unless placed otherwise.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

namespace tundel {

class ThemeColors;

// `child` with the control's "badge", or `child` itself without one; its
// colours may name roles of `theme`.
ui::WidgetRef withBadge(const Control& control, const ThemeColors* theme, ui::WidgetRef child);

}  // namespace tundel
