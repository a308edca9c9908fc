/*
 * Declares where a decoration sits relative to the child and the box that paints it. The box keeps
 * the decoration with the text direction it is resolved against; setDecoration only schedules a
 * repaint, never a layout.
 */
#pragma once

#include "ui/foundation/text_direction.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Background is painted before the child, foreground after it.
enum class DecorationPosition { background, foreground };

// Paints a BoxDecoration behind or in front of the child. An equal
// decoration repaints nothing.
class RenderDecoratedBox final : public RenderSingleChildBox {
 public:
  RenderDecoratedBox(BoxDecoration decoration, TextDirection direction, DecorationPosition position)
      : decoration_(std::move(decoration)), direction_(direction), position_(position) {}
  void setDecoration(BoxDecoration decoration, TextDirection direction, DecorationPosition position);
  const BoxDecoration& decoration() const { return decoration_; }
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  bool hitTestSelf(Offset position) override;

 private:
  BoxDecoration decoration_;
  // Passed both to the decoration painter and to its hit test, so the two always resolve the
  // decoration the same way.
  TextDirection direction_;
  DecorationPosition position_;
};

}  // namespace ui
