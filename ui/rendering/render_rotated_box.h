// A box that rotates its child by quarter turns, swapping the axes in
// layout.
#pragma once

#include "ui/foundation/matrix4.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Holds a quarter-turn count and overrides layout, painting, hit testing, the paint transform and
// all four intrinsic sizes of a single-child box. odd() first reduces the count into 0..3 and then
// tests parity, so -1 becomes 3 and counts as odd, while 2 and -2 both count as even.
class RenderRotatedBox final : public RenderSingleChildBox {
 public:
  explicit RenderRotatedBox(int quarterTurns) : quarterTurns_(quarterTurns) {}
  void setQuarterTurns(int quarterTurns);
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;
  double computeMinIntrinsicWidth(double h) override;
  double computeMaxIntrinsicWidth(double h) override;
  double computeMinIntrinsicHeight(double w) override;
  double computeMaxIntrinsicHeight(double w) override;

 private:
  bool odd() const { return ((quarterTurns_ % 4) + 4) % 4 % 2 == 1; }
  Matrix4 paintTransform() const;
  int quarterTurns_;
};

}  // namespace ui
