/*
 * Maps Wrap props into a RenderWrap config, both at creation and when updating the existing render
 * object, and fills an unset text direction from the nearest Directionality.
 */
#include "ui/widgets/layout/wrap.h"

#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {
RenderWrap::Config configOf(const Wrap::Props& p, BuildContext& context) {
  // This is positional aggregate initialization, so the order must match the fields of
  // RenderWrap::Config.
  return {p.direction,
          p.alignment,
          p.spacing,
          p.runAlignment,
          p.runSpacing,
          p.crossAxisAlignment,
          p.textDirection.value_or(Directionality::of(context)),
          p.verticalDirection,
          p.clipBehavior};
}
}  // namespace

std::unique_ptr<RenderObject> Wrap::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderWrap>(configOf(props, context));
}
void Wrap::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderWrap&>(r).setConfig(configOf(props, context));
}

}  // namespace ui
