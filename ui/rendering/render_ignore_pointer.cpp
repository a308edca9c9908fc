/*
 * While active, ignore misses without testing the subtree, and absorb adds only this box for
 * points inside it. While inactive, the ordinary single-child test runs.
 */
#include "ui/rendering/render_ignore_pointer.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

bool RenderIgnorePointer::hitTest(HitTestResult& result, Offset position) {
  if (!active_) return RenderSingleChildBox::hitTest(result, position);
  if (mode_ == Mode::ignore) return false;
  if (!Rect::fromOffsetSize({}, size()).contains(position)) return false;
  result.add(*this, position);
  return true;
}

}  // namespace ui
