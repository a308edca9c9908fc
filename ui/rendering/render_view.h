// The root of a render tree: lays its child out tight to the view size and
// is the outermost repaint boundary. Hosts composite its layer into their
// target (a backing store or a QImage). Next: ui/hosts/view_root.h.
#pragma once

#include "ui/rendering/render_box.h"

class QPainter;

namespace ui {

class RenderView final : public RenderSingleChildBox {
 public:
  RenderView(Size size, double devicePixelRatio);
  // A new logical size or pixel ratio; relayout and repaint follow.
  void setConfiguration(Size size, double devicePixelRatio);
  Size viewSize() const { return viewSize_; }
  double devicePixelRatio() const { return dpr_; }

  bool isRepaintBoundary() const override { return true; }
  // Hit tests from the root; the view itself is always in the path.
  bool hitTestFromRoot(HitTestResult& result, Offset position);
  // Draws the current layer tree (paint must have been flushed).
  void compositeFrame(QPainter& painter) const;

 protected:
  void performLayout() override;
  bool hitTestSelf(Offset) override { return true; }

 private:
  Size viewSize_;
  double dpr_;
};

}  // namespace ui
