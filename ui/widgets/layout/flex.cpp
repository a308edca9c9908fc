/*
 * Turns Flex, Row and Column props into one RenderFlex configuration. Row and Column share
 * LinearProps and fix the axis. Flex carries its own axis and is first copied down to LinearProps
 * by linear, so all three go through configFor. An unset text direction is filled from the ambient
 * Directionality on every create and update.
 */
#include "ui/widgets/layout/flex.h"

#include "ui/widgets/scopes/directionality.h"

namespace ui {

namespace {

// Fields follow RenderFlex::Config's order; an explicit textDirection wins, otherwise the
// context's direction is used.
RenderFlex::Config configFor(Axis direction, const LinearProps& p, BuildContext& context) {
  return {direction,
          p.mainAxisAlignment,
          p.mainAxisSize,
          p.crossAxisAlignment,
          p.textDirection.value_or(Directionality::of(context)),
          p.verticalDirection,
          p.textBaseline,
          p.spacing,
          p.clipBehavior};
}

// Copies every Flex prop that configFor reads; direction is passed separately, and children and
// key are left at their defaults.
LinearProps linear(const Flex::Props& p) {
  return {p.mainAxisAlignment, p.mainAxisSize, p.crossAxisAlignment, p.textDirection, p.verticalDirection,
          p.textBaseline,      p.spacing,      p.clipBehavior};
}

}  // namespace

// Flex passes its own direction, while Row and Column below fix horizontal and vertical.
std::unique_ptr<RenderObject> Flex::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderFlex>(configFor(props.direction, linear(props), context));
}

void Flex::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderFlex&>(r).setConfig(configFor(props.direction, linear(props), context));
}

std::unique_ptr<RenderObject> Row::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderFlex>(configFor(Axis::horizontal, props, context));
}

void Row::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderFlex&>(r).setConfig(configFor(Axis::horizontal, props, context));
}

std::unique_ptr<RenderObject> Column::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderFlex>(configFor(Axis::vertical, props, context));
}

void Column::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderFlex&>(r).setConfig(configFor(Axis::vertical, props, context));
}

}  // namespace ui
