#pragma once

#include "ui/foundation/key.h"
#include "ui/rendering/render_box.h"

#include <functional>

class QPainter;

namespace ui {

// Calls a painter with a QPainter translated to this box, behind and/or in
// front of the child. Repaints when the painter is replaced, unless the old
// and new painters carry the same non-null repaint key.
class RenderCustomPaint final : public RenderSingleChildBox {
 public:
  using PaintFn = std::function<void(QPainter&, Size)>;
  RenderCustomPaint(PaintFn painter, PaintFn foregroundPainter, Size preferredSize, Key repaintKey = {})
      : painter_(std::move(painter)), foreground_(std::move(foregroundPainter)), preferred_(preferredSize),
        repaintKey_(std::move(repaintKey)) {}
  void setPainters(PaintFn painter, PaintFn foregroundPainter, Size preferredSize, Key repaintKey = {});
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  bool hitTestSelf(Offset) override { return bool(painter_) || bool(foreground_); }

 private:
  PaintFn painter_;
  PaintFn foreground_;
  Size preferred_;
  Key repaintKey_;
};

}  // namespace ui
