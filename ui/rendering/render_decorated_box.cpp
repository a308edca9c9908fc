#include "ui/rendering/render_decorated_box.h"

#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderDecoratedBox::setDecoration(Painter painter, DecorationPosition position) {
  painter_ = std::move(painter);
  position_ = position;
  markNeedsPaint();
}

void RenderDecoratedBox::paint(PaintingContext& context, Offset offset) {
  const Rect rect = Rect::fromOffsetSize(offset, size());
  auto paintDecoration = [&] {
    if (!painter_.paint || size().isEmpty()) return;
    QPainter& p = context.canvas();
    p.save();
    painter_.paint(p, rect);
    p.restore();
  };
  if (position_ == DecorationPosition::background) paintDecoration();
  RenderSingleChildBox::paint(context, offset);
  if (position_ == DecorationPosition::foreground) paintDecoration();
}

bool RenderDecoratedBox::hitTestSelf(Offset position) {
  if (!painter_.hitTest) return position_ == DecorationPosition::background && bool(painter_.paint);
  return painter_.hitTest(size(), position);
}

}  // namespace ui
