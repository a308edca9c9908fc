#pragma once

#include "ui/rendering/render_box.h"

class QImage;

namespace ui {

// Paints its subtree into its own cached layer: repaints elsewhere leave it
// alone, and it can be captured to an image.
class RenderRepaintBoundary final : public RenderSingleChildBox {
 public:
  bool isRepaintBoundary() const override { return true; }
  // Renders this subtree as it is now (after a frame) at `pixelRatio`.
  QImage toImage(double pixelRatio) const;
};

}  // namespace ui
