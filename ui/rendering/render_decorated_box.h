#pragma once

#include "ui/rendering/render_box.h"

#include <functional>

class QPainter;

namespace ui {

enum class DecorationPosition { background, foreground };

// Paints a decoration (through a painter callback, so that the decoration
// types stay in ui/painting) behind or in front of the child.
class RenderDecoratedBox final : public RenderSingleChildBox {
 public:
  // Paints the decoration into `rect`; `hitTest` says whether a point (local)
  // is inside the decoration's shape.
  struct Painter {
    std::function<void(QPainter&, const Rect&)> paint;
    std::function<bool(Size, Offset)> hitTest;
  };
  RenderDecoratedBox(Painter painter, DecorationPosition position)
      : painter_(std::move(painter)), position_(position) {}
  void setDecoration(Painter painter, DecorationPosition position);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  bool hitTestSelf(Offset position) override;

 private:
  Painter painter_;
  DecorationPosition position_;
};

}  // namespace ui
