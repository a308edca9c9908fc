#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Aligns the child inside itself. Without a factor a side expands to the
// incoming maximum when bounded; with one it is child size * factor.
class RenderPositionedBox final : public RenderSingleChildBox {
 public:
  struct Config {
    AlignmentGeometry alignment = Alignment::center();
    std::optional<double> widthFactor = {};
    std::optional<double> heightFactor = {};
    TextDirection textDirection = TextDirection::ltr;
  };
  explicit RenderPositionedBox(Config config) : config_(config) {}
  void setConfig(const Config& config);

 protected:
  void performLayout() override;
  double computeMinIntrinsicWidth(double height) override;
  double computeMaxIntrinsicWidth(double height) override;

 private:
  Config config_;
};

}  // namespace ui
