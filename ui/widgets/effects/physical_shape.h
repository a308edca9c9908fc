/*
 * Declares PhysicalShape, whose props feed the config built in physical_shape.cpp: a shape path
 * sized to the box, an elevation, fill and shadow colours, and a clip behaviour.
 */
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/single_child_render_object_widget.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"

namespace ui {

// A coloured shape with an elevation shadow, clipping its child to the shape.
class PhysicalShape final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    ShapeBorder shape = {};
    // Zero by default; passed to the render object as given.
    double elevation = 0;
    Color color = Color::transparent();
    Color shadowColor = Color(0xFF000000);
    // Defaults to Clip::none, unlike ClipRRect's antiAlias.
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  // The base is built first and reads p.key before p is moved into props.
  explicit PhysicalShape(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
