/*
 * Maps Flex, Row and Column onto one RenderFlex config and writes Flexible or Expanded settings
 * into a child's parent data. Flex reduces its props to LinearProps so all three widgets go
 * through configFor, while Row and Column fix the axis. setFlex stores flex and fit in the child's
 * FlexParentData and asks the parent for a new layout only when a value changed.
 */
#include "ui/widgets/flex.h"

#include "ui/widgets/basic_layout.h"
#include "ui/widgets/media_query.h"

namespace ui {

namespace {
RenderFlex::Config configFor(Axis direction, const LinearProps& p, BuildContext& context) {
  // A text direction in props wins, else the ambient one is used; value_or evaluates
  // Directionality::of even when props set a direction.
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

LinearProps linear(const Flex::Props& p) {
  // Positional: the order must follow LinearProps' fields; children and key keep their defaults,
  // as configFor reads neither.
  return {p.mainAxisAlignment, p.mainAxisSize, p.crossAxisAlignment, p.textDirection, p.verticalDirection,
          p.textBaseline,      p.spacing,      p.clipBehavior};
}

void setFlex(RenderObject& child, int flex, FlexFit fit) {
  auto* data = dynamic_cast<FlexParentData*>(child.parentData());
  if (!data) return;  // not inside a flex: nothing to configure
  // Equal values return early, so a rebuild with the same flex and fit triggers no relayout.
  if (data->flex == flex && data->fit == fit) return;
  data->flex = flex;
  data->fit = fit;
  // The parent uses these values in its layout, so the parent is marked; with no parent the values
  // are only stored.
  if (RenderObject* parent = child.parent()) parent->markNeedsLayout();
}
}  // namespace

std::unique_ptr<RenderObject> Flex::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderFlex>(configFor(props.direction, linear(props), context));
}
void Flex::updateRenderObject(BuildContext& context, RenderObject& r) const {
  static_cast<RenderFlex&>(r).setConfig(configFor(props.direction, linear(props), context));
}

// Row and Column differ only in the axis they pass.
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

void Flexible::applyParentData(RenderObject& child) const { setFlex(child, props.flex, props.fit); }
// Always tight, whatever the child; Flexible uses its own fit.
void Expanded::applyParentData(RenderObject& child) const { setFlex(child, props.flex, FlexFit::tight); }

// An Expanded around an empty SizedBox, so it takes a flex-weighted share of free space and draws
// nothing.
WidgetRef Spacer(int flex) { return make<Expanded>({.flex = flex, .child = SizedBox::shrink()}); }

}  // namespace ui
