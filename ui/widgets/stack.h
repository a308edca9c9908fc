// Stack and Positioned (a child placed by its edges and/or size), plus
// IndexedStack-free helpers. Render object: ui/rendering/render_stack.h.
#pragma once

#include "ui/rendering/render_stack.h"
#include "ui/widgets/render_object_element.h"

namespace ui {

// Lays its children on top of each other through a RenderStack, configured from these props on
// creation and on each update.
class Stack final : public MultiChildRenderObjectWidget {
 public:
  struct Props {
    AlignmentGeometry alignment = AlignmentDirectional::topStart();
    // When unset, this is resolved from the ambient Directionality at create and update time.
    std::optional<TextDirection> textDirection = {};
    StackFit fit = StackFit::loose;
    Clip clipBehavior = Clip::hardEdge;
    WidgetList children = {};
    Key key = {};
  };
  explicit Stack(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Builds no render object of its own; it writes its edges and sizes into the child's stack parent
// data, and only when that data is StackParentData.
class Positioned final : public ParentDataWidget {
 public:
  struct Props {
    // Any edge or size left unset is copied as unset, and the stack's layout decides how set and
    // unset values combine.
    std::optional<double> left = {};
    std::optional<double> top = {};
    std::optional<double> right = {};
    std::optional<double> bottom = {};
    std::optional<double> width = {};
    std::optional<double> height = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Positioned(Props p) : ParentDataWidget(p.key), props(std::move(p)) {}
  // All four edges at `inset` (the child fills the stack).
  static std::shared_ptr<const Positioned> fill(WidgetRef child, double inset = 0) {
    // Example: fill(child, 8) sets left, top, right and bottom to 8 and leaves width and height
    // unset.
    return make<Positioned>({.left = inset, .top = inset, .right = inset, .bottom = inset, .child = std::move(child)});
  }
  const WidgetRef& childWidget() const override { return props.child; }
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

}  // namespace ui
