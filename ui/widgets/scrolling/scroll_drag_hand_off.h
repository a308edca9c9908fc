// Something around a scrollable that moves before its content does, such
// as a sheet that opens fully before its list scrolls and follows the
// finger down once the list is back at its top. A scroll position hands
// each user drag to it first (scroll_position.h).
#pragma once

#include "ui/widgets/scrolling/scroll_metrics.h"

namespace ui {

class ScrollDragHandOff {
 public:
  virtual ~ScrollDragHandOff() = default;
  // Uses what it wants of a user drag of `delta` along the offset (positive
  // towards the content's end) and returns the rest, for the content.
  virtual double takeDelta(const ScrollMetrics& metrics, double delta) = 0;
  // The drag ended at `velocity` (along the offset): true when it settles
  // itself, and the content does not fling.
  virtual bool takeRelease(const ScrollMetrics& metrics, double velocity) = 0;
};

}  // namespace ui
