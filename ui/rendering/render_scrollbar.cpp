/*
 * Computes the rectangles of a scrollbar's track and thumb from scroll extents and a look, and
 * paints them over the child. scrollbarGeometry is a stateless free function. RenderScrollbar
 * keeps the last extents and look it was given and repaints only when one of them changes. At
 * paint time it calls geometry(), and only once the box has a size. The child is painted first, so
 * the bar lies on top of it.
 */
#include "ui/rendering/render_scrollbar.h"

#include "ui/rendering/painting_context.h"

#include <algorithm>

namespace ui {

// Worked example for a vertical bar: height 200, no margins, extents 0..800, viewport 200 and
// pixels 400 give length 200 and total 1000. The thumb is 200*200/1000 = 40 long and travels 160.
// With before and after both 400 the fraction is 0.5, so the thumb starts at 80.
std::optional<ScrollbarGeometry> scrollbarGeometry(Size size, const ScrollbarExtents& e, const ScrollbarLook& look) {
  const double range = e.maxScrollExtent - e.minScrollExtent;
  // When there is no scroll range or no thickness there is no geometry, and paint draws no bar at
  // all.
  if (range <= 0 || look.thickness <= 0) return std::nullopt;
  const bool vertical = look.side == ScrollbarOrientation::left || look.side == ScrollbarOrientation::right;
  const double length = (vertical ? size.height : size.width) - 2 * look.mainAxisMargin;
  if (length <= 0) return std::nullopt;
  // The visible part of the content, as a fraction of all of it.
  const double before = std::max(e.pixels - e.minScrollExtent, 0.0);
  const double after = std::max(e.maxScrollExtent - e.pixels, 0.0);
  // Overscroll past either end shrinks the thumb. With pixels -50 and min 0, 50 pixels of the
  // viewport are counted as outside the content.
  const double overscroll = std::max(e.minScrollExtent - e.pixels, 0.0) + std::max(e.pixels - e.maxScrollExtent, 0.0);
  const double inside = std::max(e.viewportDimension - overscroll, 0.0);
  const double total = range + e.viewportDimension;
  double thumbLength = total > 0 ? length * inside / total : length;
  // The lower bound is the smaller of minThumbLength and the track length, so the bounds stay
  // ordered for std::clamp. A track shorter than minThumbLength therefore gets a thumb that fills
  // it.
  thumbLength = std::clamp(thumbLength, std::min(look.minThumbLength, length), length);
  const double travel = length - thumbLength;
  // Because before and after are floored at zero, overscroll pins the fraction to 0 or 1 instead
  // of pushing the thumb off the track.
  double fraction = before + after > 0 ? before / (before + after) : 0;
  // On a reversed axis, offset zero lies at the far end of the track.
  if (isReversed(e.axisDirection)) fraction = 1 - fraction;
  const double thumbStart = look.mainAxisMargin + fraction * travel;

  // This is the thumb's cross-axis edge. For right and bottom bars it is measured back from the
  // far side of the box.
  const double crossStart = [&] {
    switch (look.side) {
      case ScrollbarOrientation::left:
      case ScrollbarOrientation::top: return look.crossAxisMargin;
      case ScrollbarOrientation::right: return size.width - look.crossAxisMargin - look.thickness;
      case ScrollbarOrientation::bottom: return size.height - look.crossAxisMargin - look.thickness;
    }
    return 0.0;
  }();
  ScrollbarGeometry g;
  g.thumbTravel = travel;
  if (vertical) {
    // The track reaches one crossAxisMargin past each side of the thumb and spans the full main
    // axis, ignoring mainAxisMargin.
    g.track = Rect::fromLTWH(crossStart - look.crossAxisMargin, 0, look.thickness + 2 * look.crossAxisMargin,
                             size.height);
    g.thumb = Rect::fromLTWH(crossStart, thumbStart, look.thickness, thumbLength);
  } else {
    g.track = Rect::fromLTWH(0, crossStart - look.crossAxisMargin, size.width,
                             look.thickness + 2 * look.crossAxisMargin);
    g.thumb = Rect::fromLTWH(thumbStart, crossStart, thumbLength, look.thickness);
  }
  return g;
}

void RenderScrollbar::setExtents(std::optional<ScrollbarExtents> extents) {
  // Equal extents, and equal looks in setLook, cause no repaint.
  if (extents == extents_) return;
  extents_ = extents;
  markNeedsPaint();
}

void RenderScrollbar::setLook(const ScrollbarLook& look) {
  if (look == look_) return;
  look_ = look;
  markNeedsPaint();
}

std::optional<ScrollbarGeometry> RenderScrollbar::geometry() const {
  // Before the first layout there is no size and therefore no geometry.
  if (!extents_ || !hasSize()) return std::nullopt;
  return scrollbarGeometry(size(), *extents_, look_);
}

void RenderScrollbar::paint(PaintingContext& context, Offset offset) {
  RenderSingleChildBox::paint(context, offset);
  const auto g = geometry();
  if (!g || look_.opacity <= 0) return;
  QPainter& p = context.canvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  // Scales each colour's own opacity by the look's opacity, so a colour at 0.5 with look opacity
  // 0.5 paints at 0.25.
  auto faded = [&](Color c) { return c.withOpacity(c.opacity() * look_.opacity).toQColor(); };
  if (look_.trackVisible) {
    p.setBrush(faded(look_.trackColor));
    p.drawRect(g->track.shift(offset).toQRectF());
    // The one-pixel border runs along the track edge that faces the content, for example the left
    // edge of a right-hand track.
    p.setPen(QPen(faded(look_.trackBorderColor), 1));
    const Rect t = g->track.shift(offset);
    switch (look_.side) {
      case ScrollbarOrientation::right: p.drawLine(QPointF(t.left, t.top), QPointF(t.left, t.bottom)); break;
      case ScrollbarOrientation::left: p.drawLine(QPointF(t.right, t.top), QPointF(t.right, t.bottom)); break;
      case ScrollbarOrientation::bottom: p.drawLine(QPointF(t.left, t.top), QPointF(t.right, t.top)); break;
      case ScrollbarOrientation::top: p.drawLine(QPointF(t.left, t.bottom), QPointF(t.right, t.bottom)); break;
    }
    // The pen is cleared again so the thumb is drawn without an outline.
    p.setPen(Qt::NoPen);
  }
  p.setBrush(faded(look_.thumbColor));
  p.drawRoundedRect(g->thumb.shift(offset).toQRectF(), look_.radius, look_.radius);
  p.restore();
}

}  // namespace ui
