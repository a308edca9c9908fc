// Wrap: children in runs that wrap onto new lines. Render object:
// ui/rendering/render_wrap.h.
#pragma once

#include "ui/framework/multi_child_render_object_widget.h"
#include "ui/rendering/render_wrap.h"

#include <optional>

namespace ui {

// configOf in wrap.cpp copies every prop except children and key into the render object's config.
class Wrap final : public MultiChildRenderObjectWidget {
 public:
  struct Props {
    Axis direction = Axis::horizontal;
    WrapAlignment alignment = WrapAlignment::start;
    // This is the gap between neighbouring children in a run, and runSpacing is the gap between
    // runs; both default to none.
    double spacing = 0;
    WrapAlignment runAlignment = WrapAlignment::start;
    double runSpacing = 0;
    WrapCrossAlignment crossAxisAlignment = WrapCrossAlignment::start;
    // When unset, the direction comes from the nearest Directionality, or is ltr when there is
    // none.
    std::optional<TextDirection> textDirection = {};
    VerticalDirection verticalDirection = VerticalDirection::down;
    // By default there is no clipping, unlike Stack, whose default is hardEdge.
    Clip clipBehavior = Clip::none;
    WidgetList children = {};
    Key key = {};
  };
  // The base takes p.key before props takes the moved Props.
  explicit Wrap(Props p) : MultiChildRenderObjectWidget(p.key), props(std::move(p)) {}
  // This returns the props' own list, so the children live as long as this widget.
  const WidgetList& childWidgets() const override { return props.children; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
