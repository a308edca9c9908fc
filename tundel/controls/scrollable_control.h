// ScrollableControl: how a control's content scrolls. It reads the
// control's "scroll" (a mode name or a scroll-bar map), "auto_scroll",
// "auto_scroll_animation" and "scroll_interval", answers the "scroll_to"
// method, and sends the throttled "scroll" event when subscribed. Columns
// and rows have their content put into a scroll view; lists, which scroll on
// their own, only get the scroll bar and pass their controller. Read next:
// ui/widgets/scrolling/scrollbar.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/foundation/text_direction.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/state.h"
#include "ui/widgets/scrolling/scroll_controller.h"

#include <optional>

namespace tundel {

// The scroll bar the "scroll" property asks for; nothing when the content
// does not scroll. Unset fields are left to the toolkit.
struct ScrollbarConfiguration {
  std::optional<bool> thumbVisibility = {};
  std::optional<bool> trackVisibility = {};
  std::optional<double> thickness = {};
  std::optional<double> radius = {};
  std::optional<bool> interactive = {};
  std::optional<ui::ScrollbarOrientation> orientation = {};
  bool operator==(const ScrollbarConfiguration&) const = default;
};

// A mode name (any letter case) or a map with "mode" and overrides; true
// counts as "auto". Anything else (an unknown name among them): nothing.
std::optional<ScrollbarConfiguration> parseScrollbarConfiguration(const Value& value);

class ScrollableControl final : public ui::StatefulWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::Axis axis = ui::Axis::vertical;
    // Put the content into a scroll view that the content fills at least.
    bool wrapIntoScrollView = true;
    // The list's own controller; null: the wrapper makes one.
    ui::ScrollController* controller = nullptr;
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit ScrollableControl(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

// `child` inside a ScrollableControl keyed by the control's id, or `child`
// itself when the control neither scrolls nor listens to scrolling.
ui::WidgetRef withScroll(const ControlRef& control, ui::Axis axis, ui::WidgetRef child);

}  // namespace tundel
