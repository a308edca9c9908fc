// Counts consecutive clicks of a mouse button for text selection: a press
// soon after the last one and close to it is the second (word) or third
// (paragraph) click; anything else starts again at one.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/scheduler/clock.h"

namespace ui {

class ClickCounter {
 public:
  // The count of the press at `position` and `time` (1, 2, 3, then 1 again).
  int press(Offset position, Duration time);
  int count() const { return count_; }

 private:
  static constexpr Duration kInterval = std::chrono::milliseconds(500);
  static constexpr double kSlop = 4;
  int count_ = 0;
  Offset last_;
  Duration lastTime_{0};
};

}  // namespace ui
