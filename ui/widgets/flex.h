// Row, Column and Flex, with Flexible / Expanded children and Spacer.
// The text direction defaults to the ambient Directionality.
#pragma once

#include "ui/rendering/render_flex.h"
#include "ui/widgets/render_object_element.h"

#include <optional>

namespace ui {

// General flex with the axis as a prop; its render-object hooks reduce props to LinearProps plus
// direction before building the RenderFlex config.
class Flex final : public MultiChildRenderObjectWidget {
 public:
  struct Props {
    // The only field LinearProps lacks; Row and Column fix it instead.
    Axis direction = Axis::horizontal;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
    MainAxisSize mainAxisSize = MainAxisSize::max;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
    // Empty means the ambient Directionality is used.
    std::optional<TextDirection> textDirection = {};
    VerticalDirection verticalDirection = VerticalDirection::down;
    TextBaseline textBaseline = TextBaseline::alphabetic;
    // Passed to the RenderFlex config unchanged; zero by default.
    double spacing = 0;
    Clip clipBehavior = Clip::none;
    // A child wrapped in Flexible or Expanded gets its flex and fit written into its parent data.
    WidgetList children = {};
    Key key = {};
  };
  // The base reads p.key before p is moved into props.
  explicit Flex(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// The same props minus the direction.
struct LinearProps {
  // linear() fills these fields positionally, so their order must match Flex::Props apart from
  // direction.
  MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
  MainAxisSize mainAxisSize = MainAxisSize::max;
  CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
  std::optional<TextDirection> textDirection = {};
  VerticalDirection verticalDirection = VerticalDirection::down;
  TextBaseline textBaseline = TextBaseline::alphabetic;
  double spacing = 0;
  Clip clipBehavior = Clip::none;
  // Not read by configFor; Row and Column return these from childWidgets.
  WidgetList children = {};
  Key key = {};
};

// Horizontal flex using LinearProps, so its defaults match Flex's.
class Row final : public MultiChildRenderObjectWidget {
 public:
  using Props = LinearProps;
  explicit Row(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Vertical counterpart of Row, with the same props.
class Column final : public MultiChildRenderObjectWidget {
 public:
  using Props = LinearProps;
  explicit Column(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// A child of a flex that takes a share of the free space.
class Flexible final : public ParentDataWidget {
 public:
  struct Props {
    // Written into the child's FlexParentData; an unchanged value causes no relayout.
    int flex = 1;
    // Loose by default, unlike Expanded, which is always tight.
    FlexFit fit = FlexFit::loose;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Flexible(Props p) : ParentDataWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // Does nothing when the child's parent data is not FlexParentData, as outside a flex.
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

// A Flexible that fills its share (tight fit).
class Expanded final : public ParentDataWidget {
 public:
  struct Props {
    // Default 1; the fit is always tight.
    int flex = 1;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Expanded(Props p) : ParentDataWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // Writes flex with FlexFit::tight through the same path as Flexible.
  void applyParentData(RenderObject& child) const override;
  const Props props;
};

// Empty space that takes a share of a flex.
WidgetRef Spacer(int flex = 1);

}  // namespace ui
