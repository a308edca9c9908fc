/*
 * Builds and updates Stack's RenderStack from one config gathered from its props, where an unset
 * text direction comes from the nearest Directionality.
 */
#include "ui/widgets/layout/stack.h"

#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

RenderStack::Config configOf(const Stack::Props& p, BuildContext& context) {
  // value_or evaluates its argument first, so the dependency on Directionality is registered even
  // when a direction is given.
  return {p.alignment, p.textDirection.value_or(Directionality::of(context)), p.fit, p.clipBehavior};
}

}  // namespace

std::unique_ptr<RenderObject> Stack::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderStack>(configOf(props, context));
}

void Stack::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderStack&>(r).setConfig(configOf(props, context));
}

}  // namespace ui
