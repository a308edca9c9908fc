// Moving the caret up or down whole lines, for a paragraph and for a stack
// of them alike: both answer lines(), caretRect() and positionForOffset().
#pragma once

#include "ui/text/paragraph.h"

namespace ui {

// The offset `lines` lines below (above when negative) the caret at
// `position`, nearest to `x`; the text's start or end past its first or
// last line.
template <class Text>
int offsetOnAdjacentLine(const Text& text, int length, TextPosition position, int lines, double x) {
  const std::vector<LineMetrics>& all = text.lines();
  if (all.empty()) return position.offset;
  const double top = text.caretRect(position).top;
  int index = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (top >= all[i].top - 0.5) index = int(i);
  const int target = index + lines;
  if (target < 0) return 0;
  if (target >= int(all.size())) return length;
  const LineMetrics& m = all[size_t(target)];
  return text.positionForOffset({x, m.top + m.height / 2}).offset;
}

}  // namespace ui
