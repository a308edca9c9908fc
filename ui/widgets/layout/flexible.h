// Children of a flex that take a share of its free space: Flexible,
// Expanded and Spacer.
#pragma once

#include "ui/framework/parent_data_widget.h"
#include "ui/rendering/render_flex.h"

namespace ui {

// A child of a flex that takes a share of the free space.
class Flexible final : public ParentDataWidget {
 public:
  struct Props {
    int flex = 1;
    FlexFit fit = FlexFit::loose;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Flexible(Props p) : ParentDataWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

// A Flexible that fills its share (tight fit).
class Expanded final : public ParentDataWidget {
 public:
  struct Props {
    int flex = 1;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Expanded(Props p) : ParentDataWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

// Empty space that takes a share of a flex.
WidgetRef Spacer(int flex = 1);

}  // namespace ui
