// Tooltips: size limits, text, placement, padding and margin, the wait, show
// and exit durations, triggers and the decoration. Unset fields fall back to
// the component's defaults.
#pragma once

#include "ui/foundation/box_constraints.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/painting/box_decoration.h"
#include "ui/scheduler/clock.h"
#include "ui/text/paragraph.h"
#include "ui/text/text_style.h"

#include <memory>
#include <optional>
#include <tuple>

namespace ui::material {

struct TooltipThemeData {
  std::optional<BoxConstraints> constraints = {};
  std::optional<EdgeInsets> padding = {};
  std::optional<EdgeInsets> margin = {};
  std::optional<double> verticalOffset = {};
  std::optional<bool> preferBelow = {};
  std::optional<bool> excludeFromSemantics = {};
  std::shared_ptr<const BoxDecoration> decoration = {};
  std::optional<TextStyle> textStyle = {};
  std::optional<TextAlign> textAlign = {};
  std::optional<Duration> waitDuration = {};
  std::optional<Duration> showDuration = {};
  std::optional<Duration> exitDuration = {};
  std::optional<TooltipTriggerMode> triggerMode = {};
  std::optional<bool> enableFeedback = {};

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.constraints, s.padding, s.margin, s.verticalOffset, s.preferBelow, s.excludeFromSemantics,
                    s.decoration, s.textStyle, s.textAlign, s.waitDuration, s.showDuration, s.exitDuration,
                    s.triggerMode, s.enableFeedback);
  }
  // This theme with the fields it leaves unset taken from `fallback`.
  TooltipThemeData merge(const TooltipThemeData& fallback) const;
  static TooltipThemeData lerp(const TooltipThemeData& a, const TooltipThemeData& b, double t);
  friend bool operator==(const TooltipThemeData&, const TooltipThemeData&) = default;
};

}  // namespace ui::material
