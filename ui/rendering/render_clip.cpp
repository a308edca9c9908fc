/*
 * Clips a single child during painting and hit testing, building the outline from the current box
 * size each time it is needed. A plain rect without a clipper uses the rect clip; every other case
 * goes through the path from clipPath.
 */
#include "ui/rendering/render_clip.h"

#include "ui/painting/canvas.h"
#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <QPainter>

#include <cmath>

namespace ui {

void RenderClip::setConfig(Config config) {
  // A clipper on either side always repaints, since functions cannot be compared; otherwise an
  // equal shape, radius and behaviour return early.
  if (!config.clipper && !config_.clipper && config.shape == config_.shape &&
      config.borderRadius == config_.borderRadius && config.behavior == config_.behavior)
    return;
  config_ = std::move(config);
  markNeedsPaint();
}

QPainterPath RenderClip::clipPath() const {
  const Rect r = Rect::fromOffsetSize({}, size());
  QPainterPath path;
  switch (config_.shape) {
    case ClipShape::rect:
      // With a clipper the rect shape takes the clipper's path; without one, the path shape below
      // falls back to the box rect.
      if (config_.clipper) return config_.clipper(size());
      path.addRect(r.toQRectF());
      return path;
    case ClipShape::rrect: return config_.borderRadius.toRRect(r).toPath();
    case ClipShape::oval: path.addEllipse(r.toQRectF()); return path;
    case ClipShape::path:
      if (config_.clipper) return config_.clipper(size());
      path.addRect(r.toQRectF());
      return path;
  }
  return path;
}

void RenderClip::paint(PaintingContext& context, Offset offset) {
  RenderBox* ch = child();
  if (!ch) return;
  auto paintChild = [ch](PaintingContext& c, Offset o) { c.paintChild(*ch, o + childOffset(*ch)); };
  if (config_.shape == ClipShape::rect && !config_.clipper) {
    context.pushClipRect(needsCompositing(), offset, Rect::fromOffsetSize({}, size()), paintChild, config_.behavior);
  } else {
    context.pushClipPath(needsCompositing(), offset, clipPath(), paintChild, config_.behavior);
  }
}

bool RenderClip::hitTest(HitTestResult& result, Offset position) {
  // Points cut away by the clip do not reach the child.
  if (config_.behavior != Clip::none && !clipPath().contains(position.toQPointF())) return false;
  return RenderSingleChildBox::hitTest(result, position);
}

}  // namespace ui
