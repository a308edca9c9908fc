#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Lets the child take its natural size on the unconstrained axes, then sizes
// itself to the child within the incoming constraints; overflow is clipped
// and marked with the striped overflow marker.
class RenderUnconstrainedBox final : public RenderSingleChildBox {
 public:
  RenderUnconstrainedBox(std::optional<Axis> constrainedAxis, Alignment alignment)
      : constrainedAxis_(constrainedAxis), alignment_(alignment) {}
  void setConfig(std::optional<Axis> constrainedAxis, Alignment alignment);
  bool hasOverflow() const { return overflow_; }
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;

 private:
  std::optional<Axis> constrainedAxis_;
  Alignment alignment_;
  bool overflow_ = false;
};

}  // namespace ui
