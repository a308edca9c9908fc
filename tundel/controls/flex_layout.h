// What Column and Row share: the run or the wrap of the visible children
// along one axis, sized to the largest child across when asked, and made
// scrollable through ScrollableControl. Read next: scrollable_control.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"
#include "ui/rendering/render_flex.h"
#include "ui/rendering/render_wrap.h"

#include <string_view>

namespace tundel {

struct FlexLayoutOptions {
  ui::Axis direction = ui::Axis::vertical;
  // The property giving the cross alignment and its default.
  std::string_view crossAlignmentName;
  ui::CrossAxisAlignment crossDefault = ui::CrossAxisAlignment::start;
  // The property that sizes the layout to its largest child across.
  std::string_view intrinsicName;
};

ui::WidgetRef buildFlexLayout(const ControlRef& control, const FlexLayoutOptions& options);

// A wrap places its runs' children across the way a flex would: start, centre
// or end (stretch and baseline fall back to start).
ui::WrapCrossAlignment wrapCross(ui::CrossAxisAlignment alignment);

}  // namespace tundel
