// The iOS-style spinner: eight ticks round a circle, the brightest one
// turning once a second. Stopped, it shows still; partially revealed, only
// the first ticks show (pull-to-refresh style).
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/state.h"
#include "ui/scheduler/clock.h"

#include <optional>

namespace ui::cupertino {

class CupertinoActivityIndicator final : public StatefulWidget {
 public:
  static constexpr double kDefaultRadius = 10;
  static constexpr Duration kPeriod = std::chrono::seconds(1);

  struct Props {
    double radius = kDefaultRadius;
    std::optional<Color> color = {};
    bool animating = true;
    double progress = 1.0;  // 0..1 of the ticks shown
    Key key = {};
  };
  explicit CupertinoActivityIndicator(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui::cupertino
