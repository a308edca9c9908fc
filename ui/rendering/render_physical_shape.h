#pragma once

#include "ui/foundation/color.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

#include <QPainterPath>

#include <functional>

namespace ui {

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
