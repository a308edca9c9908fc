// A horizontal bar showing progress: a share of the width for a known value
// (0..1), or two segments sweeping across while the amount is unknown.
#pragma once

#include "ui/framework/state.h"
#include "ui/material/components/progress_indicator_style.h"

#include <optional>

namespace ui::material {

class LinearProgressIndicator final : public StatefulWidget {
 public:
  static constexpr Duration kIndeterminatePeriod = std::chrono::milliseconds(1800);

  struct Props {
    std::optional<double> value = {};  // none: indeterminate
    ProgressIndicatorOverrides style = {};
    Key key = {};
  };
  explicit LinearProgressIndicator(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Paints one frame: `value` for a determinate bar, else the sweep at
// `phase` (0..1 of the period). Exposed for tests and benchmarks.
void paintLinearProgress(QPainter& painter, Size size, const ProgressIndicatorStyle& style,
                         std::optional<double> value, double phase, TextDirection direction);

}  // namespace ui::material
