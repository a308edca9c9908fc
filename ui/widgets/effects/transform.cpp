/*
 * Builds RenderTransform configs from Transform props plus the ambient Directionality, one helper
 * serving both create and update, and offers shorthands for rotation, scaling and translation.
 * rotate and scale set a centre alignment, so they act about the middle of the box; translate
 * leaves origin and alignment unset.
 */
#include "ui/widgets/effects/transform.h"

#include "ui/rendering/render_transform.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

RenderTransform::Config configOf(const Transform::Props& p, BuildContext& context) {
  // Directionality is read on every create and update, so a changed text direction reaches the
  // render object.
  return {p.transform, p.origin, p.alignment, Directionality::of(context), p.transformHitTests};
}

}  // namespace

std::shared_ptr<const Transform> Transform::rotate(double radians, WidgetRef child) {
  return make<Transform>(
      {.transform = Matrix4::rotationZ(radians), .alignment = Alignment::center(), .child = std::move(child)});
}

// Scaled about the centre: with sx 2 and sy 1 on a 100-wide box, x maps to 50 + 2(x - 50), so the
// box spans -50 to 150.
std::shared_ptr<const Transform> Transform::scale(double sx, double sy, WidgetRef child) {
  return make<Transform>(
      {.transform = Matrix4::scaling(sx, sy), .alignment = Alignment::center(), .child = std::move(child)});
}

std::shared_ptr<const Transform> Transform::translate(Offset offset, WidgetRef child) {
  // No alignment is needed, as a translation moves every point alike; offset (10, 5) shifts the
  // child 10 right and 5 down.
  return make<Transform>({.transform = Matrix4::translation(offset.dx, offset.dy), .child = std::move(child)});
}

std::unique_ptr<RenderObject> Transform::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderTransform>(configOf(props, context));
}

void Transform::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderTransform&>(r).setConfig(configOf(props, context));
}

}  // namespace ui
