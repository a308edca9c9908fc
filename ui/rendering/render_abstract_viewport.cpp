/*
 * Locates the nearest viewport among an object's ancestors and computes the scroll position that
 * shows a target at a given alignment along the viewport's main axis, measured from the leading
 * edge that the axis direction sets.
 */
#include "ui/rendering/render_abstract_viewport.h"

#include "ui/rendering/render_box.h"

namespace ui {

// The walk starts at `object` itself, so a viewport finds itself.
RenderAbstractViewport* RenderAbstractViewport::of(const RenderObject* object) {
  for (const RenderObject* o = object; o; o = o->parent()) {
    if (auto* viewport = dynamic_cast<RenderAbstractViewport*>(const_cast<RenderObject*>(o))) return viewport;
  }
  return nullptr;
}

double revealOffset(const RenderBox& viewport, AxisDirection direction, double pixels, const RenderObject& target,
                    double alignment, std::optional<Rect> rect) {
  // Without a rect, the target's whole paint bounds are revealed.
  if (!rect) rect = target.paintBounds();
  // The target as it shows now, in the viewport's coordinates.
  const Rect shown = target.getTransformTo(&viewport).mapRect(*rect);
  const Axis axis = axisOf(direction);
  const double viewportExtent = mainExtent(viewport.size(), axis);
  const double extent = axis == Axis::vertical ? shown.height() : shown.width();
  double leading = 0;  // distance of the target's leading edge from the viewport's leading edge
  switch (direction) {
    case AxisDirection::down: leading = shown.top; break;
    case AxisDirection::right: leading = shown.left; break;
    // For up and left the leading edge is the far side, so the distance is taken from the
    // viewport's end.
    case AxisDirection::up: leading = viewportExtent - shown.bottom; break;
    case AxisDirection::left: leading = viewportExtent - shown.right; break;
  }
  // With direction down, pixels 100, shown.top 300, viewportExtent 500, extent 100 and alignment
  // 0.5, the result is 100 + 300 - 200 = 200, putting the target's top 200 from the top, centred.
  return pixels + leading - alignment * (viewportExtent - extent);
}

}  // namespace ui
