// Positioned: a child of a Stack placed by its edges and/or size.
#pragma once

#include "ui/framework/parent_data_widget.h"

namespace ui {

class Positioned final : public ParentDataWidget {
 public:
  struct Props {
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
    return make<Positioned>(
        {.left = inset, .top = inset, .right = inset, .bottom = inset, .child = std::move(child)});
  }
  const WidgetRef& childWidget() const override { return props.child; }
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

}  // namespace ui
