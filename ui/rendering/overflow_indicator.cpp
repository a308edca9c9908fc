/*
 * Draws a diagonally striped marker strip inside each edge of a container rectangle that the
 * content rectangle crosses by more than half a unit, saving and restoring the painter's state
 * around the fills.
 */
#include "ui/rendering/overflow_indicator.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void paintOverflowIndicator(QPainter& painter, const Rect& container, const Rect& content) {
  constexpr double kMarker = 8;
  // Diagonal yellow and black stripes, as every toolkit's overflow marker.
  QLinearGradient stripes(0, 0, 10, 10);
  // Repeat spread tiles the 0..10 diagonal ramp across the whole fill, and the paired stops at 0.5
  // make a hard edge, so each 10-unit period is half one colour and half the other.
  stripes.setSpread(QGradient::RepeatSpread);
  stripes.setStops({{0.0, QColor(0xBF, 0xBF, 0x00, 0xFF)},
                    {0.5, QColor(0xBF, 0xBF, 0x00, 0xFF)},
                    {0.5, QColor(0x00, 0x00, 0x00, 0xFF)},
                    {1.0, QColor(0x00, 0x00, 0x00, 0xFF)}});
  painter.save();
  auto mark = [&](const Rect& r) { painter.fillRect(r.toQRectF(), stripes); };
  // Half a unit of tolerance keeps rounding noise from marking an edge: content ending at
  // container.right + 0.4 marks nothing, while at + 0.6 it marks an 8-wide strip along the right.
  if (content.right > container.right + 0.5)
    mark(Rect::fromLTRB(container.right - kMarker, container.top, container.right, container.bottom));
  if (content.left < container.left - 0.5)
    mark(Rect::fromLTRB(container.left, container.top, container.left + kMarker, container.bottom));
  if (content.bottom > container.bottom + 0.5)
    mark(Rect::fromLTRB(container.left, container.bottom - kMarker, container.right, container.bottom));
  if (content.top < container.top - 0.5)
    mark(Rect::fromLTRB(container.left, container.top, container.right, container.top + kMarker));
  painter.restore();
}

}  // namespace ui
