// A scroll controller for lists of one item extent (wheel lists, pickers):
// starts at an initial item and speaks in items.
#pragma once

#include "ui/widgets/scrolling/scroll_controller.h"

namespace ui {

class FixedExtentScrollController final : public ScrollController {
 public:
  struct Options {
    int initialItem = 0;
  };
  FixedExtentScrollController() = default;
  explicit FixedExtentScrollController(Options options) : options_(options) {}

  // Set by the list that uses it: the extent, and for a looping list the
  // item count (it then starts in the middle of its rounds).
  void setItemExtent(double extent) { itemExtent_ = extent; }
  void setLooping(int itemCount, int rounds) {
    loopCount_ = itemCount;
    loopBase_ = itemCount * (rounds / 2);
  }
  double itemExtent() const { return itemExtent_; }
  int initialItem() const { return options_.initialItem; }
  // The item nearest to the middle (the initial one before layout).
  int selectedItem() const;
  void jumpToItem(int item);
  void animateToItem(int item, Duration duration, CurveRef curve = Curves::easeInOut);

  double initialScrollOffsetFor(double) const override { return (loopBase_ + options_.initialItem) * itemExtent_; }

 private:
  Options options_;
  double itemExtent_ = 0;
  int loopCount_ = 0;
  int loopBase_ = 0;
};

}  // namespace ui
