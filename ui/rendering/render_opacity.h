#pragma once

#include "ui/rendering/render_box.h"

#include <memory>

namespace ui {

class OpacityLayer;

// Group opacity over the child (0..1); 0 paints nothing, 1 paints directly.
// A change between those keeps the recording and the cached image of the
// child: only the layer's alpha changes.
class RenderOpacity final : public RenderSingleChildBox {
 public:
  explicit RenderOpacity(double opacity) : alpha_(toAlpha(opacity)) {}
  void setOpacity(double opacity);
  int alpha() const { return alpha_; }
  bool alwaysNeedsCompositing() const override { return alpha_ > 0 && alpha_ < 255; }
  void paint(PaintingContext& context, Offset offset) override;

 private:
  static int toAlpha(double opacity);
  int alpha_;
  std::shared_ptr<OpacityLayer> opacityLayer_;
  Offset layerOffset_;  // where the last paint put the layer's content
};

}  // namespace ui
