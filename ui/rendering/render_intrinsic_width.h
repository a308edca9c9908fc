#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// Sizes the child to its max intrinsic width (optionally rounded up to a step).
class RenderIntrinsicWidth final : public RenderSingleChildBox {
 public:
  RenderIntrinsicWidth(double stepWidth = 0, double stepHeight = 0)
      : stepWidth_(stepWidth), stepHeight_(stepHeight) {}
  void setSteps(double stepWidth, double stepHeight);

 protected:
  void performLayout() override;

 private:
  double stepWidth_;
  double stepHeight_;
};

}  // namespace ui
