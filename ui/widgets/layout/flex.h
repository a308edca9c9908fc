// Row, Column and Flex: children in a line, sharing the free space among
// Flexible / Expanded children (flexible.h). The text direction defaults to
// the ambient Directionality. Render object: ui/rendering/render_flex.h.
#pragma once

#include "ui/framework/multi_child_render_object_widget.h"
#include "ui/rendering/render_flex.h"

#include <optional>

namespace ui {

// Lays its children along props.direction; Row and Column build the same RenderFlex with the axis
// fixed.
class Flex final : public MultiChildRenderObjectWidget {
 public:
  // Field for field, the same as LinearProps plus direction, with the same defaults.
  struct Props {
    // The main axis; this is the only field LinearProps does not have.
    Axis direction = Axis::horizontal;
    // The defaults are start on the main axis, the largest main size, and centred across it.
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
    MainAxisSize mainAxisSize = MainAxisSize::max;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
    // Empty means the context's Directionality, looked up again on each create and update.
    std::optional<TextDirection> textDirection = {};
    VerticalDirection verticalDirection = VerticalDirection::down;
    TextBaseline textBaseline = TextBaseline::alphabetic;
    // Passed to RenderFlex unchanged; how it spaces the children is decided there.
    double spacing = 0;
    Clip clipBehavior = Clip::none;
    // Children and key are not part of the render config; only childWidgets and the base read
    // them.
    WidgetList children = {};
    Key key = {};
  };
  // The base takes p.key before p is moved into props.
  explicit Flex(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// The same props minus the direction.
struct LinearProps {
  // These defaults match Flex::Props, so Row with default props and a horizontal Flex produce the
  // same config.
  MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
  MainAxisSize mainAxisSize = MainAxisSize::max;
  CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
  std::optional<TextDirection> textDirection = {};
  VerticalDirection verticalDirection = VerticalDirection::down;
  TextBaseline textBaseline = TextBaseline::alphabetic;
  double spacing = 0;
  Clip clipBehavior = Clip::none;
  // Read by childWidgets only; configFor ignores it.
  WidgetList children = {};
  Key key = {};
};

// A Flex fixed to Axis::horizontal; its props have no direction field.
class Row final : public MultiChildRenderObjectWidget {
 public:
  using Props = LinearProps;
  // The base is initialised first, so p.key is read before the move.
  explicit Row(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// A Flex fixed to Axis::vertical; otherwise identical to Row.
class Column final : public MultiChildRenderObjectWidget {
 public:
  using Props = LinearProps;
  explicit Column(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
