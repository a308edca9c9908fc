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

class ColoredBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Color color = Color::transparent();
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(ColoredBox);
};

class DecoratedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    BoxDecoration decoration = {};
    DecorationPosition position = DecorationPosition::background;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(DecoratedBox);
};

class Opacity final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    double opacity = 1.0;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(Opacity);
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
  UI_SINGLE_CHILD_WIDGET(CustomPaint);
};

class RepaintBoundary final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(RepaintBoundary);
};

// Keeps the child in the tree (state and layout kept) but neither paints nor
// hit-tests it.
class Offstage final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool offstage = true;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(Offstage);
};

class IgnorePointer final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool ignoring = true;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(IgnorePointer);
};

class AbsorbPointer final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    bool absorbing = true;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(AbsorbPointer);
};

// Calls onSize after every layout that changed the child's size.
class SizeObserver final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::function<void(Size)> onSize = {};
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(SizeObserver);
};

class ClipRect final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Clip clipBehavior = Clip::hardEdge;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(ClipRect);
};

class ClipRRect final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    BorderRadiusGeometry borderRadius = {};
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(ClipRRect);
};

class ClipOval final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(ClipOval);
};

class ClipPath final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::function<QPainterPath(Size)> clipper = {};
    Clip clipBehavior = Clip::antiAlias;
    WidgetRef child = {};
    Key key = {};
  };
  // Clips to a shape border's outer path.
  static std::shared_ptr<const ClipPath> shape(ShapeBorder shape, WidgetRef child, Clip clip = Clip::antiAlias);
  UI_SINGLE_CHILD_WIDGET(ClipPath);
};

// A coloured shape with an elevation shadow, clipping its child to the shape.
class PhysicalShape final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    ShapeBorder shape = {};
    double elevation = 0;
    Color color = Color::transparent();
    Color shadowColor = Color(0xFF000000);
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  UI_SINGLE_CHILD_WIDGET(PhysicalShape);
};

}  // namespace ui
