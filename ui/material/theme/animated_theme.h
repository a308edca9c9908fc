// A theme scope that blends to each new theme over a short animation
// (200 ms, linear, by default) instead of switching, e.g. when the
// platform's brightness flips.
#pragma once

#include "ui/animation/curves.h"
#include "ui/framework/widget.h"
#include "ui/material/theme/theme.h"
#include "ui/scheduler/clock.h"

#include <chrono>

namespace ui::material {

class AnimatedTheme final : public StatelessWidget {
 public:
  struct Props {
    ThemeRef data = {};
    Duration duration = std::chrono::milliseconds(200);
    CurveRef curve = Curves::linear;
    std::function<void()> onEnd = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AnimatedTheme(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
