// The scroll offset a viewport shows, as the viewport sees it: the pixels
// scrolled, and the two calls through which layout reports the viewport's
// extent and the content's range. Scroll positions implement it
// (ui/widgets/scrolling/scroll_position.h); viewports repaint or relayout
// when it notifies.
#pragma once

#include "ui/foundation/change_notifier.h"

namespace ui {

// Which way the user last moved the content.
enum class ScrollDirection { idle, forward, reverse };

class ViewportOffset : public ChangeNotifier {
 public:
  virtual double pixels() const = 0;
  // The viewport's extent along the axis; true when that was accepted as is.
  virtual bool applyViewportDimension(double viewportDimension) = 0;
  // The range the offset may take; false when the offset was corrected and
  // the viewport must lay out again.
  virtual bool applyContentDimensions(double minScrollExtent, double maxScrollExtent) = 0;
  // Moves the offset during layout without notifying (the viewport lays out again).
  virtual void correctBy(double correction) = 0;
  virtual ScrollDirection userScrollDirection() const { return ScrollDirection::idle; }
};

// An offset that never moves, for viewports nobody scrolls.
class FixedViewportOffset final : public ViewportOffset {
 public:
  explicit FixedViewportOffset(double pixels = 0) : pixels_(pixels) {}
  double pixels() const override { return pixels_; }
  bool applyViewportDimension(double) override { return true; }
  bool applyContentDimensions(double, double) override { return true; }
  void correctBy(double correction) override { pixels_ += correction; }

 private:
  double pixels_;
};

}  // namespace ui
