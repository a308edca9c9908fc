// Masks its child with a gradient over the child's box: the gradient is
// blended onto what the child painted with a blend mode (modulate tints it,
// dstIn fades it by the gradient's alpha).
#pragma once

#include "ui/foundation/text_direction.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/gradient.h"
#include "ui/rendering/render_box.h"

namespace ui {

class RenderShaderMask final : public RenderSingleChildBox {
 public:
  RenderShaderMask(Gradient gradient, BlendMode mode, TextDirection direction)
      : gradient_(std::move(gradient)), mode_(mode), direction_(direction) {}
  // Equal values repaint nothing.
  void setMask(Gradient gradient, BlendMode mode, TextDirection direction);
  bool alwaysNeedsCompositing() const override { return true; }
  void paint(PaintingContext& context, Offset offset) override;

 private:
  Gradient gradient_;
  BlendMode mode_;
  TextDirection direction_;
};

}  // namespace ui
