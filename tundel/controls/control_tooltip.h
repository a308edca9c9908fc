// The tooltip of the common wrapper: "tooltip" as a message, or as a map of
// the message, its timing, look and placement. While the pointer rests on
// the control for the wait (800 ms unless given), the message shows below it.
#pragma once

#include "tundel/models/control.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/edge_insets.h"
#include "ui/painting/box_decoration.h"
#include "ui/scheduler/clock.h"
#include "ui/text/paragraph.h"
#include "ui/text/text_style.h"
#include "ui/framework/state.h"

#include <chrono>
#include <optional>
#include <string>

namespace tundel {

class ThemeColors;

enum class TooltipTriggerMode { manual, longPress, tap };

struct TooltipDetails {
  std::string message = {};
  std::optional<bool> enableFeedback = {};
  bool tapToDismiss = true;
  std::optional<bool> excludeFromSemantics = {};
  std::optional<ui::BoxConstraints> sizeConstraints = {};
  std::optional<ui::Duration> exitDuration = {};
  std::optional<ui::Duration> showDuration = {};
  ui::Duration waitDuration = std::chrono::milliseconds(800);
  std::optional<bool> preferBelow = {};
  std::optional<ui::EdgeInsets> padding = {};
  std::optional<ui::EdgeInsets> margin = {};
  std::optional<ui::TextStyle> textStyle = {};
  std::optional<double> verticalOffset = {};
  std::optional<ui::TextAlign> textAlign = {};
  std::optional<TooltipTriggerMode> triggerMode = {};
  // Only when the map has "decoration" or "bgcolor".
  std::optional<ui::BoxDecoration> decoration = {};
};

// A string is the message; a map the details; anything else nothing.
std::optional<TooltipDetails> parseTooltip(const Value& value, const ThemeColors* theme, bool dark = false);

// `child` with the control's "tooltip", or `child` itself without one.
ui::WidgetRef withTooltip(const Control& control, const ThemeColors* theme, ui::WidgetRef child);

class ControlTooltip final : public ui::StatefulWidget {
 public:
  struct Props {
    TooltipDetails details = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit ControlTooltip(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

}  // namespace tundel
