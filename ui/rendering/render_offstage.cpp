#include "ui/rendering/render_offstage.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderOffstage::setOffstage(bool offstage) {
  if (offstage == offstage_) return;
  offstage_ = offstage;
  markNeedsLayout();
  markNeedsSemanticsUpdate(*this);
}

void RenderOffstage::performLayout() {
  RenderBox* ch = child();
  if (!offstage_) {
    RenderSingleChildBox::performLayout();
    return;
  }
  // Still laid out (states and sizes stay current), under the incoming
  // constraints, but we take the smallest size.
  if (ch) ch->layout(constraints());
  setSize(constraints().smallest());
}

void RenderOffstage::paint(PaintingContext& context, Offset offset) {
  if (!offstage_) RenderSingleChildBox::paint(context, offset);
}

bool RenderOffstage::hitTest(HitTestResult& result, Offset position) {
  return !offstage_ && RenderSingleChildBox::hitTest(result, position);
}

}  // namespace ui
