// Dismissible: a child swiped away in the allowed directions. Past its
// threshold (a fraction of its extent, per direction) or flung fast
// enough, it leaves (after an asynchronous confirmation when one is asked
// for), then collapses its place over the resize duration and reports the
// dismissal; short of it, it slides back. The background shows behind it,
// the secondary one when swiped the other way. onUpdate reports progress
// and when the threshold is reached or left.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/state.h"

#include <functional>
#include <map>
#include <optional>

namespace ui {

struct DismissUpdateDetails {
  DismissDirection direction = DismissDirection::none;
  bool reached = false;
  bool previousReached = false;
  // 0..1 of the way out.
  double progress = 0;
};

class Dismissible final : public StatefulWidget {
 public:
  struct Props {
    WidgetRef background = {};
    // Behind the child when swiped the other way (the background when null).
    WidgetRef secondaryBackground = {};
    // Which ways it may go: horizontal and vertical allow both of theirs.
    DismissDirection direction = DismissDirection::horizontal;
    // Per direction; 0.4 by default.
    std::map<DismissDirection, double> dismissThresholds = {};
    Duration movementDuration = std::chrono::milliseconds(200);
    // Nothing: it does not collapse (the owner removes it at once).
    std::optional<Duration> resizeDuration = std::chrono::milliseconds(300);
    // Across the axis, where it ends as it leaves (fraction of its size).
    double crossAxisEndOffset = 0;
    // Asked before it leaves; answer through `decide` (now or later).
    std::function<void(DismissDirection, std::function<void(bool)> decide)> confirmDismiss = {};
    std::function<void(DismissDirection)> onDismissed = {};
    std::function<void()> onResize = {};
    std::function<void(const DismissUpdateDetails&)> onUpdate = {};
    WidgetRef child = {};
    // Required in lists: the owner drops this item when dismissed.
    Key key = {};
  };
  explicit Dismissible(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  // Faster than this (logical pixels per second) along the axis dismisses.
  static constexpr double kFlingVelocity = 700;
};

}  // namespace ui
