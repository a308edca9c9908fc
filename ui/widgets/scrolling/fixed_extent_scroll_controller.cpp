/*
 * Maps the offset of a controller with exactly one attached position to indices of items of equal
 * extent, shifted by loopBase_.
 */
#include "ui/widgets/scrolling/fixed_extent_scroll_controller.h"

#include <cmath>

namespace ui {

int FixedExtentScrollController::selectedItem() const {
  // Until one position has dimensions, the initial item is reported.
  if (positions().size() != 1 || itemExtent_ <= 0 || !positions().front()->hasContentDimensions()) {
    return options_.initialItem;
  }
  // Example: extent 40 and pixels 130 give round(3.25) = 3; pixels 520 with loopCount 10 give 13,
  // then 3.
  const int item = int(std::round(positions().front()->pixels() / itemExtent_));
  return loopCount_ > 0 ? item % loopCount_ : item;
}

void FixedExtentScrollController::jumpToItem(int item) { jumpTo((loopBase_ + item) * itemExtent_); }

void FixedExtentScrollController::animateToItem(int item, Duration duration, CurveRef curve) {
  animateTo((loopBase_ + item) * itemExtent_, duration, std::move(curve));
}

}  // namespace ui
