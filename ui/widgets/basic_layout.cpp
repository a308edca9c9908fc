/*
 * Implements the create and update pair for each single-child layout widget declared in
 * basic_layout.h. createRenderObject builds a new render object from the widget's props when the
 * element mounts. When a newer widget of the same type replaces the old one, updateRenderObject
 * pushes every prop into that same render object, so each setter must carry everything the
 * constructor took. Padding and Align also read the ambient text direction from the context, while
 * Center passes a fixed left-to-right direction.
 */
#include "ui/widgets/basic_layout.h"

#include "ui/rendering/render_constrained_box.h"
#include "ui/widgets/media_query.h"

namespace ui {

namespace {
// Unchecked downcast: it is correct only because each updateRenderObject receives the render
// object that its own createRenderObject built.
template <typename R>
R& as(RenderObject& r) {
  return static_cast<R&>(r);
}
}  // namespace

std::unique_ptr<RenderObject> Padding::createRenderObject(BuildContext& context) const {
  // The text direction travels with the padding because EdgeInsetsGeometry may be given in
  // direction-dependent sides that the render object has to resolve.
  return std::make_unique<RenderPadding>(props.padding, Directionality::of(context));
}
void Padding::updateRenderObject(BuildContext& context, RenderObject& r) const {
  // The direction is read again on every update, so a change of Directionality above reaches an
  // existing render object without recreating it.
  as<RenderPadding>(r).setPadding(props.padding, Directionality::of(context));
}

std::unique_ptr<RenderObject> Align::createRenderObject(BuildContext& context) const {
  // Align and Center share RenderPositionedBox; Align forwards its optional size factors and the
  // context's direction for a directional alignment.
  return std::make_unique<RenderPositionedBox>(RenderPositionedBox::Config{
      props.alignment, props.widthFactor, props.heightFactor, Directionality::of(context)});
}
void Align::updateRenderObject(BuildContext& context, RenderObject& r) const {
  as<RenderPositionedBox>(r).setConfig({props.alignment, props.widthFactor, props.heightFactor, Directionality::of(context)});
}

// The alignment is fixed at center and the direction is a constant, so the context is not
// consulted in either method.
std::unique_ptr<RenderObject> Center::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderPositionedBox>(
      RenderPositionedBox::Config{Alignment::center(), props.widthFactor, props.heightFactor, TextDirection::ltr});
}
void Center::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderPositionedBox>(r).setConfig({Alignment::center(), props.widthFactor, props.heightFactor, TextDirection::ltr});
}

std::unique_ptr<RenderObject> SizedBox::createRenderObject(BuildContext&) const {
  // Unset sides stay unset, so SizedBox{.width = 100} asks for tightFor(100, nullopt): only the
  // width is fixed.
  return std::make_unique<RenderConstrainedBox>(BoxConstraints::tightFor(props.width, props.height));
}
void SizedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderConstrainedBox>(r).setAdditionalConstraints(BoxConstraints::tightFor(props.width, props.height));
}

std::unique_ptr<RenderObject> ConstrainedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderConstrainedBox>(props.constraints);
}
void ConstrainedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  // The constraints are applied as additional constraints, the same setter SizedBox uses with its
  // tight pair.
  as<RenderConstrainedBox>(r).setAdditionalConstraints(props.constraints);
}

std::unique_ptr<RenderObject> LimitedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderLimitedBox>(props.maxWidth, props.maxHeight);
}
void LimitedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderLimitedBox>(r).setLimits(props.maxWidth, props.maxHeight);
}

std::unique_ptr<RenderObject> UnconstrainedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderUnconstrainedBox>(props.constrainedAxis, props.alignment);
}
void UnconstrainedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  // An empty constrainedAxis is forwarded as is; the render object decides what "no axis" means.
  as<RenderUnconstrainedBox>(r).setConfig(props.constrainedAxis, props.alignment);
}

std::unique_ptr<RenderObject> OverflowBox::createRenderObject(BuildContext&) const {
  // The four optional limits are bundled into one Limits value in min/max width, then min/max
  // height order, which the setter repeats.
  return std::make_unique<RenderConstrainedOverflowBox>(
      RenderConstrainedOverflowBox::Limits{props.minWidth, props.maxWidth, props.minHeight, props.maxHeight},
      props.alignment);
}
void OverflowBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderConstrainedOverflowBox>(r).setLimits({props.minWidth, props.maxWidth, props.minHeight, props.maxHeight},
                                                props.alignment);
}

std::unique_ptr<RenderObject> FractionallySizedBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderFractionallySizedBox>(props.widthFactor, props.heightFactor, props.alignment);
}
void FractionallySizedBox::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderFractionallySizedBox>(r).setFactors(props.widthFactor, props.heightFactor, props.alignment);
}

std::unique_ptr<RenderObject> AspectRatio::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderAspectRatio>(props.aspectRatio);
}
void AspectRatio::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderAspectRatio>(r).setAspectRatio(props.aspectRatio);
}

std::unique_ptr<RenderObject> IntrinsicWidth::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIntrinsicWidth>(props.stepWidth, props.stepHeight);
}
void IntrinsicWidth::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderIntrinsicWidth>(r).setSteps(props.stepWidth, props.stepHeight);
}

std::unique_ptr<RenderObject> IntrinsicHeight::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIntrinsicHeight>();
}
// IntrinsicHeight has no props to push, so an update leaves the render object as created.
void IntrinsicHeight::updateRenderObject(BuildContext&, RenderObject&) const {}

std::unique_ptr<RenderObject> CustomSingleChildLayout::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderCustomSingleChildLayoutBox>(props.delegate);
}
void CustomSingleChildLayout::updateRenderObject(BuildContext&, RenderObject& r) const {
  // The delegate is handed over on every update, whether or not it differs from the current one.
  as<RenderCustomSingleChildLayoutBox>(r).setDelegate(props.delegate);
}

}  // namespace ui
