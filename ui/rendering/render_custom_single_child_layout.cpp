/*
 * Lays out one child through three optional delegate functions, each with a fallback: fill the
 * constraints, loosen them for the child, place it at the origin.
 */
#include "ui/rendering/render_custom_single_child_layout.h"

namespace ui {

void RenderCustomSingleChildLayoutBox::setDelegate(SingleChildLayoutDelegate delegate) {
  // Delegate functions cannot be compared, so every replacement relayouts.
  delegate_ = std::move(delegate);
  markNeedsLayout();
}

void RenderCustomSingleChildLayoutBox::performLayout() {
  const BoxConstraints& c = constraints();
  // The box size is fixed before the child is laid out, so positionForChild receives the final
  // parent size.
  setSize(delegate_.sizeFor ? c.constrain(delegate_.sizeFor(c)) : c.biggest());
  if (RenderBox* ch = child()) {
    const BoxConstraints childConstraints = delegate_.constraintsForChild ? delegate_.constraintsForChild(c)
                                                                          : c.loosen();
    ch->layout(childConstraints, true);
    setChildOffset(*ch, delegate_.positionForChild ? delegate_.positionForChild(size(), ch->size()) : Offset{});
  }
}

}  // namespace ui
