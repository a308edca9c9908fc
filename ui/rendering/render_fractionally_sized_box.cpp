/*
 * Fixes each side that has a factor to that fraction of the incoming maximum and lays the single
 * child out with the result. It then sizes itself to the child within the incoming constraints and
 * places the child by the alignment. Changing the factors or the alignment through setFactors
 * triggers a new layout.
 */
#include "ui/rendering/render_fractionally_sized_box.h"

#include "ui/rendering/painting_context.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace ui {

void RenderFractionallySizedBox::setFactors(std::optional<double> w, std::optional<double> h, Alignment a) {
  if (w == widthFactor_ && h == heightFactor_ && a == alignment_) return;
  widthFactor_ = w;
  heightFactor_ = h;
  alignment_ = a;
  markNeedsLayout();
}

void RenderFractionallySizedBox::performLayout() {
  const BoxConstraints& in = constraints();
  BoxConstraints c{in.minWidth, in.maxWidth, in.minHeight, in.maxHeight};
  if (widthFactor_) {
    if (!in.hasBoundedWidth()) throw LayoutError("FractionallySizedBox with a width factor needs a bounded width");
    // For example, a max width of 300 and a factor of 0.5 force the child's width to exactly 150.
    c.minWidth = c.maxWidth = in.maxWidth * *widthFactor_;
  }
  if (heightFactor_) {
    if (!in.hasBoundedHeight()) throw LayoutError("FractionallySizedBox with a height factor needs a bounded height");
    c.minHeight = c.maxHeight = in.maxHeight * *heightFactor_;
  }
  if (RenderBox* ch = child()) {
    ch->layout(c, true);
    setSize(in.constrain(ch->size()));
    setChildOffset(*ch, alignment_.alongOffset(size(), ch->size()));
  } else {
    setSize(in.constrain(c.constrain({})));
  }
}

}  // namespace ui
