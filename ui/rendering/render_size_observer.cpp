/*
 * Lays out as a plain single-child box, then reports the size to the callback only when it differs
 * from the last size reported, and always on the first layout.
 */
#include "ui/rendering/render_size_observer.h"

#include "ui/rendering/layer.h"
#include "ui/rendering/painting_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderSizeObserver::performLayout() {
  RenderSingleChildBox::performLayout();
  if (reported_ && *reported_ == size()) return;
  reported_ = size();
  // setCallback does not re-report, so a new callback hears only about later changes.
  if (onSize_) onSize_(size());
}

}  // namespace ui
