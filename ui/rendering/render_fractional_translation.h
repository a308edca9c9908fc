// A box that paints its child shifted by a fraction of its size.
#pragma once

#include "ui/foundation/matrix4.h"
#include "ui/rendering/render_box.h"

namespace ui {

class RenderFractionalTranslation final : public RenderSingleChildBox {
 public:
  RenderFractionalTranslation(Offset translation, bool transformHitTests)
      : translation_(translation), transformHitTests_(transformHitTests) {}
  void setTranslation(Offset translation, bool transformHitTests);
  void paint(PaintingContext& context, Offset offset) override;
  void applyPaintTransform(const RenderObject& child, Matrix4& transform) const override;

 protected:
  bool hitTestChildren(HitTestResult& result, Offset position) override;

 private:
  // Translation in pixels: each fraction times the matching side. For example, (0.5, -0.25) on a
  // 200 by 80 box gives (100, -20). It reads size(), so it only holds after layout.
  Offset pixels() const { return {translation_.dx * size().width, translation_.dy * size().height}; }
  // Fractions of the box's width and height, not pixels.
  Offset translation_;
  bool transformHitTests_;
};

}  // namespace ui
