/*
 * Counts a press as the next click only within kInterval and kSlop of the previous one, cycling 1,
 * 2, 3 and back to 1.
 */
#include "ui/widgets/editing/click_counter.h"

#include <cmath>

namespace ui {

int ClickCounter::press(Offset position, Duration time) {
  const Offset d = position - last_;
  const bool follows = count_ > 0 && time - lastTime_ <= kInterval && std::hypot(d.dx, d.dy) <= kSlop;
  count_ = follows && count_ < 3 ? count_ + 1 : 1;
  last_ = position;
  lastTime_ = time;
  return count_;
}

}  // namespace ui
