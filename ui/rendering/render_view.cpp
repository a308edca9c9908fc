#include "ui/rendering/render_view.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/layer.h"

namespace ui {

RenderView::RenderView(Size size, double devicePixelRatio) : viewSize_(size), dpr_(devicePixelRatio) {}

void RenderView::setConfiguration(Size size, double devicePixelRatio) {
  if (size == viewSize_ && devicePixelRatio == dpr_) return;
  const bool dprChanged = devicePixelRatio != dpr_;
  viewSize_ = size;
  dpr_ = devicePixelRatio;
  markNeedsLayout();
  markNeedsPaint();
  if (!dprChanged) return;
  // Every boundary's recording holds pixels made at the old ratio (blurs,
  // rasterised gradients): all of them paint again, not only the root.
  std::function<void(RenderObject&)> repaint = [&](RenderObject& node) {
    if (node.isRepaintBoundary()) node.markNeedsPaint();
    node.visitChildren(repaint);
  };
  visitChildren(repaint);
}

void RenderView::performLayout() {
  setSize(viewSize_);
  if (RenderBox* c = child()) {
    c->layout(BoxConstraints::tight(viewSize_));
    setChildOffset(*c, {});
  }
}

bool RenderView::hitTestFromRoot(HitTestResult& result, Offset position) {
  if (RenderBox* c = child()) c->hitTest(result, position);
  result.add(*this, position);
  return true;
}

void RenderView::compositeFrame(QPainter& painter) const {
  if (layer()) layer()->composite(painter);
}

}  // namespace ui
