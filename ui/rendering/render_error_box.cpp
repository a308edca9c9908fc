/*
 * Sizes an error box from the room it is given and paints it through paintErrorBox, which other
 * code can also call to draw the same look into any rect.
 */
#include "ui/rendering/render_error_box.h"

#include "ui/rendering/painting_context.h"

#include <QFont>
#include <QPainter>

namespace ui {

void RenderErrorBox::performLayout() {
  // Fill what we are given; where a side is unbounded take a visible default.
  const BoxConstraints& c = constraints();
  // Example: max width 300 with unbounded height gives 300 by 48, which constrain then raises to
  // any minimum size.
  setSize(c.constrain({c.hasBoundedWidth() ? c.maxWidth : 240.0, c.hasBoundedHeight() ? c.maxHeight : 48.0}));
}

void RenderErrorBox::paint(PaintingContext& context, Offset offset) {
  paintErrorBox(context.canvas(), Rect::fromOffsetSize(offset, size()), message_);
}

void paintErrorBox(QPainter& painter, const Rect& rect, const std::string& message) {
  if (rect.isEmpty()) return;
  painter.save();
  painter.fillRect(rect.toQRectF(), QColor(0xB0, 0x00, 0x20));
  painter.setPen(QColor(0xFF, 0xFF, 0x66));
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  // The clip keeps a long message inside the box, and save/restore hand the caller back its own
  // pen, font and clip.
  painter.setClipRect(rect.toQRectF(), Qt::IntersectClip);
  painter.drawText(rect.toQRectF().adjusted(4, 4, -4, -4), Qt::TextWordWrap, QString::fromStdString(message));
  painter.restore();
}

}  // namespace ui
