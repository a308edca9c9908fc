// The base of every sliver: a render object laid out by a viewport under
// SliverConstraints, producing a SliverGeometry. A sliver paints into the
// rect (crossAxisExtent x paintExtent) at the place the viewport gives it;
// its box children sit at offsets within that rect (boxChildOffset), which
// also serve hit testing and paint transforms.
// Next: render_sliver_multi_box_adaptor.h, render_viewport.h.
#pragma once

#include "ui/rendering/render_box.h"
#include "ui/rendering/sliver_constraints.h"

namespace ui {

class RenderSliver : public RenderObject {
 public:
  void layout(const SliverConstraints& constraints, bool parentUsesSize = true);
  const SliverConstraints& constraints() const { return constraints_; }
  const SliverGeometry& geometry() const { return geometry_; }
  bool hasGeometry() const { return hasGeometry_; }

  // The painted area in local coordinates.
  Rect paintBounds() const override;
  // Adds this sliver (and the children hit) when `position` (local to the
  // painted area) hits it.
  virtual bool hitTest(HitTestResult& result, Offset position);
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  void setGeometry(const SliverGeometry& g) { geometry_ = g; }
  virtual bool hitTestChildren(HitTestResult& result, Offset position) {
    (void)result;
    (void)position;
    return false;
  }
  // Where a box child starts along the axis, measured from the leading edge
  // of the painted area as the axis direction runs, and across the axis.
  virtual double childMainAxisPosition(const RenderBox& child) const {
    (void)child;
    return 0;
  }
  virtual double childCrossAxisPosition(const RenderBox& child) const {
    (void)child;
    return 0;
  }
  // The offset of a box child within the painted area, flipped for
  // reversed axes.
  Offset boxChildOffset(const RenderBox& child) const;
  void recoverFromLayoutError() override { geometry_ = {}; }

 private:
  SliverConstraints constraints_;
  SliverGeometry geometry_;
  bool hasGeometry_ = false;
};

}  // namespace ui
