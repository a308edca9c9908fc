/*
 * Keeps a stack of global-to-local transforms beside the hit path. Each descent pushes the child's
 * mapping composed onto the current top, runs the child's test and pops it again, so add() stamps
 * each entry with the transform in force at that depth.
 */
#include "ui/rendering/hit_test.h"

#include <QTransform>

namespace ui {

HitTestResult::HitTestResult() { transforms_.push_back(Matrix4()); }

void HitTestResult::add(RenderObject& target, Offset localPosition) {
  path_.push_back({&target, localPosition, transforms_.back()});
}

bool HitTestResult::addWithPaintOffset(Offset offset, Offset position,
                                       const std::function<bool(HitTestResult&, Offset)>& hit) {
  transforms_.push_back(Matrix4::translation(-offset.dx, -offset.dy) * transforms_.back());
  // With offset (10, 5), a position of (15, 8) reaches the child as (5, 3).
  const bool result = hit(*this, position - offset);
  transforms_.pop_back();
  return result;
}

bool HitTestResult::addWithPaintTransform(const Matrix4& transform, Offset position,
                                          const std::function<bool(HitTestResult&, Offset)>& hit) {
  // Invert the projection of the z = 0 plane, not the full 4x4: a flattening
  // transform (z scale 0) is still invertible on screen.
  bool invertible = false;
  const QTransform inverse = transform.toQTransform().inverted(&invertible);
  const auto local = transform.unmapPoint(position);
  // A singular matrix or an unmappable point leaves the stack and path untouched and counts as no
  // hit.
  if (!invertible || !local) return false;
  transforms_.push_back(Matrix4::fromQTransform(inverse) * transforms_.back());
  const bool result = hit(*this, *local);
  transforms_.pop_back();
  return result;
}

}  // namespace ui
