#pragma once

#include "ui/rendering/render_box.h"

namespace ui {

// Caps an unbounded side at a maximum (bounded sides pass through).
class RenderLimitedBox final : public RenderSingleChildBox {
 public:
  RenderLimitedBox(double maxWidth, double maxHeight) : maxWidth_(maxWidth), maxHeight_(maxHeight) {}
  void setLimits(double maxWidth, double maxHeight);

 protected:
  void performLayout() override;

 private:
  double maxWidth_;
  double maxHeight_;
};

}  // namespace ui
