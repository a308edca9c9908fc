// Blurs what is already painted behind its box (inside the clips in force),
// puts it back with a blend mode, then paints its child on top. Reading the
// pixels behind needs the composited target, so it is always a layer.
#pragma once

#include "ui/painting/blend_mode.h"
#include "ui/painting/paint.h"
#include "ui/rendering/render_box.h"

namespace ui {

class RenderBackdropFilter final : public RenderSingleChildBox {
 public:
  RenderBackdropFilter(ImageFilter filter, BlendMode mode) : filter_(filter), mode_(mode) {}
  // Equal values repaint nothing.
  void setFilter(ImageFilter filter, BlendMode mode);
  bool alwaysNeedsCompositing() const override { return true; }
  void paint(PaintingContext& context, Offset offset) override;

 private:
  ImageFilter filter_;
  BlendMode mode_;
};

}  // namespace ui
