// A ring showing progress: an arc of the circle for a known value (0..1),
// or an arc that grows, shrinks and turns while the amount is unknown.
// 40 x 40 by default (36 + its 4 px stroke).
#pragma once

#include "ui/framework/state.h"
#include "ui/material/components/progress_indicator_style.h"

#include <optional>

namespace ui::material {

class CircularProgressIndicator final : public StatefulWidget {
 public:
  // One full turn of the indeterminate arc's pattern.
  static constexpr Duration kIndeterminatePeriod = std::chrono::milliseconds(1333 * 5);

  struct Props {
    std::optional<double> value = {};  // none: indeterminate
    ProgressIndicatorOverrides style = {};
    Key key = {};
  };
  explicit CircularProgressIndicator(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Paints one frame (exposed for tests and benchmarks).
void paintCircularProgress(QPainter& painter, Size size, const ProgressIndicatorStyle& style,
                           std::optional<double> value, double phase);

}  // namespace ui::material
