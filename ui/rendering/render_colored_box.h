#pragma once

#include "ui/foundation/color.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Fills its area with a colour behind the child.
class RenderColoredBox final : public RenderSingleChildBox {
 public:
  explicit RenderColoredBox(Color color) : color_(color) {}
  void setColor(Color color);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  bool hitTestSelf(Offset) override { return true; }

 private:
  Color color_;
};

}  // namespace ui
