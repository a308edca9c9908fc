// Clips its child to a rect, rounded rect, oval or path. The filled,
// shadowed variant: render_physical_shape.h.
#pragma once

#include "ui/foundation/border_radius.h"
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
    BorderRadius borderRadius = {};                  // rrect
    std::function<QPainterPath(Size)> clipper = {};  // path (and custom rects)
    Clip behavior = Clip::antiAlias;
  };
  explicit RenderClip(Config config) : config_(std::move(config)) {}
  // An equal fixed shape repaints nothing; a path clipper is a function and
  // always repaints.
  void setConfig(Config config);
  // The clip outline in local coordinates for the current size.
  QPainterPath clipPath() const;
  void paint(PaintingContext& context, Offset offset) override;
  bool hitTest(HitTestResult& result, Offset position) override;

 private:
  Config config_;
};

}  // namespace ui
