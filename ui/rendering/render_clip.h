// Clipping boxes (rect, rounded rect, oval, path) and the physical shape: a
// filled shape with an elevation shadow that also clips its child.
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

#include <QPainterPath>

#include <functional>

namespace ui {

// Where the clip comes from: a fixed shape computed from the box size.
enum class ClipShape { rect, rrect, oval, path };

class RenderClip final : public RenderSingleChildBox {
 public:
  struct Config {
    ClipShape shape = ClipShape::rect;
    BorderRadius borderRadius = {};                       // rrect
    std::function<QPainterPath(Size)> clipper = {};        // path (and custom rects)
    Clip behavior = Clip::antiAlias;
  };
  explicit RenderClip(Config config) : config_(std::move(config)) {}
  void setConfig(Config config);
  // The clip outline in local coordinates for the current size.
  QPainterPath clipPath() const;
  void paint(PaintingContext& context, Offset offset) override;
  bool hitTest(HitTestResult& result, Offset position) override;

 private:
  Config config_;
};

// A coloured shape raised by `elevation` (shadow below), clipping its child.
class RenderPhysicalShape final : public RenderSingleChildBox {
 public:
  struct Config {
    std::function<QPainterPath(Size)> shape = {};  // default: the box rect
    double elevation = 0;
    Color color = Color::transparent();
    Color shadowColor = Color(0xFF000000);
    Clip clipBehavior = Clip::none;
  };
  explicit RenderPhysicalShape(Config config) : config_(std::move(config)) {}
  void setConfig(Config config);
  QPainterPath shapePath() const;
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  bool hitTestSelf(Offset position) override;
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  Config config_;
};

// The elevation shadow of a shape (key and ambient light), blurred.
void paintElevationShadow(QPainter& painter, const QPainterPath& path, Color shadowColor, double elevation);

}  // namespace ui
