/*
 * Creates the render objects behind Transform, RotatedBox, FractionalTranslation and FittedBox,
 * and pushes new props into them on update. Each widget's create and update pass the same values,
 * so an updated render object ends up configured as a fresh one would be. Transform and FittedBox
 * also read the ambient Directionality and hand it to the render object with their alignment.
 * RotatedBox and FractionalTranslation need nothing from the context.
 */
#include "ui/widgets/transform_widgets.h"

#include "ui/widgets/media_query.h"

namespace ui {

namespace {
// Shared by create and update so both build the same config. The text direction is read on every
// call, so an update picks up a changed Directionality.
RenderTransform::Config configOf(const Transform::Props& p, BuildContext& context) {
  return {p.transform, p.origin, p.alignment, Directionality::of(context), p.transformHitTests};
}
}  // namespace

// The centre alignment puts the pivot at the child's middle; origin stays unset.
std::shared_ptr<const Transform> Transform::rotate(double radians, WidgetRef child) {
  return make<Transform>(
      {.transform = Matrix4::rotationZ(radians), .alignment = Alignment::center(), .child = std::move(child)});
}

std::shared_ptr<const Transform> Transform::scale(double sx, double sy, WidgetRef child) {
  return make<Transform>(
      {.transform = Matrix4::scaling(sx, sy), .alignment = Alignment::center(), .child = std::move(child)});
}

// No alignment is set, since a pure translation moves every point equally and a pivot would change
// nothing.
std::shared_ptr<const Transform> Transform::translate(Offset offset, WidgetRef child) {
  return make<Transform>({.transform = Matrix4::translation(offset.dx, offset.dy), .child = std::move(child)});
}

std::unique_ptr<RenderObject> Transform::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderTransform>(configOf(props, context));
}
void Transform::updateRenderObject(BuildContext& context, RenderObject& r) const {
  // The static_cast assumes r was made by createRenderObject above; a render object of any other
  // type would be undefined behaviour.
  static_cast<RenderTransform&>(r).setConfig(configOf(props, context));
}

std::unique_ptr<RenderObject> RotatedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderRotatedBox>(props.quarterTurns);
}
// The context is unused here and in FractionalTranslation: their settings come from props alone.
void RotatedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderRotatedBox&>(r).setQuarterTurns(props.quarterTurns);
}

std::unique_ptr<RenderObject> FractionalTranslation::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderFractionalTranslation>(props.translation, props.transformHitTests);
}
void FractionalTranslation::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderFractionalTranslation&>(r).setTranslation(props.translation, props.transformHitTests);
}

std::unique_ptr<RenderObject> FittedBox::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderFittedBox>(
      RenderFittedBox::Config{props.fit, props.alignment, Directionality::of(context), props.clipBehavior});
}
// Builds the same Config as createRenderObject, reading the text direction afresh.
void FittedBox::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderFittedBox&>(r).setConfig({props.fit, props.alignment, Directionality::of(context), props.clipBehavior});
}

}  // namespace ui
