// Single-child widgets that paint, clip or hide without changing layout:
// ColoredBox, DecoratedBox, Opacity, CustomPaint, RepaintBoundary, Offstage,
// IgnorePointer, AbsorbPointer, SizeObserver, the clips and the physical
// shapes. Render objects: ui/rendering/render_effects.h and render_clip.h.
#pragma once

#include "ui/foundation/color.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/render_clip.h"
#include "ui/rendering/render_effects.h"
#include "ui/widgets/render_object_element.h"

namespace ui {

// Paints one colour. Its props hold only the colour, and that colour is pushed to the render
// object on every update.
class ColoredBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Color color = Color::transparent();
    WidgetRef child = {};
    Key key = {};
  };
  // The key goes to the base class. The props are moved in and kept const, so a new configuration
  // always means a new widget instance.
  explicit ColoredBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  // The element inflates this as its single child, and the child's render box becomes the render
  // object's child.
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Paints a BoxDecoration with the child. The decoration's own hit test travels with it to the
// render object.
class DecoratedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    BoxDecoration decoration = {};
    // Chooses whether the decoration is painted under or over the child; background is the
    // default.
    DecorationPosition position = DecorationPosition::background;
    WidgetRef child = {};
    Key key = {};
  };
  explicit DecoratedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// The zoom transition drives this widget, feeding the opacity its curved animation value on every
// frame.
class Opacity final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // A value of 1.0 is the default and leaves the child as it is.
    double opacity = 1.0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Opacity(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Paints with a callback behind (painter) and/or in front of (foregroundPainter)
// the child; without a child it takes `size` within the constraints.
class CustomPaint final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    RenderCustomPaint::PaintFn painter = {};
    RenderCustomPaint::PaintFn foregroundPainter = {};
    Size size = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit CustomPaint(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // Create and update both pass painter, foregroundPainter and size together.
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Carries only a child and a key; its update hook does nothing.
class RepaintBoundary final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit RepaintBoundary(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Keeps the child in the tree (state and layout kept) but neither paints nor
// hit-tests it.
class Offstage final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // The default is true, so a bare Offstage hides its child until offstage is set to false.
    bool offstage = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Offstage(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Uses RenderIgnorePointer in ignore mode; ignoring switches it on and off without replacing the
// render object.
class IgnorePointer final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Defaults to true, so the widget takes effect as soon as it is added.
    bool ignoring = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit IgnorePointer(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Same render object as IgnorePointer, created in absorb mode. Only absorbing is updated
// afterwards.
class AbsorbPointer final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool absorbing = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit AbsorbPointer(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Calls onSize after every layout that changed the child's size.
class SizeObserver final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // The callback is replaced on every update, so a fresh closure from a rebuild takes effect
    // without a new render object.
    std::function<void(Size)> onSize = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit SizeObserver(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Its default clip behaviour is hardEdge, unlike ClipRRect, ClipOval and ClipPath, which default
// to antiAlias.
class ClipRect final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Clip clipBehavior = Clip::hardEdge;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ClipRect(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

class ClipRRect final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Resolved against the ambient Directionality whenever the render object is created or
    // updated.
    BorderRadiusGeometry borderRadius = {};
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ClipRRect(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Passes the oval clip shape with no radius or path, only the clip behaviour.
class ClipOval final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ClipOval(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

class ClipPath final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Called with the box size to produce the clip path; ClipPath::shape builds one from a
    // ShapeBorder.
    std::function<QPainterPath(Size)> clipper = {};
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  // Clips to a shape border's outer path.
  static std::shared_ptr<const ClipPath> shape(ShapeBorder shape, WidgetRef child, Clip clip = Clip::antiAlias);
  explicit ClipPath(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// A coloured shape with an elevation shadow, clipping its child to the shape.
class PhysicalShape final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // Its outer path, resolved with the ambient text direction, becomes the shape's path at every
    // size.
    ShapeBorder shape = {};
    double elevation = 0;
    Color color = Color::transparent();
    Color shadowColor = Color(0xFF000000);
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  explicit PhysicalShape(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
