// PageController: a scroll controller that speaks in pages. A page is the
// viewport's extent times viewportFraction; a page view starts at
// initialPage and can jump or animate to any page, or step by one.
#pragma once

#include "ui/widgets/scrolling/scroll_controller.h"

namespace ui {

class PageController final : public ScrollController {
 public:
  struct Options {
    int initialPage = 0;
    double viewportFraction = 1.0;
  };
  PageController() = default;
  explicit PageController(Options options) : options_(options) {}

  int initialPage() const { return options_.initialPage; }
  double viewportFraction() const { return options_.viewportFraction; }
  // The page shown now, fractional while between pages (the initial page
  // before layout).
  double page() const;
  void jumpToPage(int page);
  void animateToPage(int page, Duration duration, CurveRef curve = Curves::easeInOut);
  void nextPage(Duration duration, CurveRef curve = Curves::easeInOut);
  void previousPage(Duration duration, CurveRef curve = Curves::easeInOut);

  double initialScrollOffsetFor(double viewportDimension) const override {
    return options_.initialPage * viewportDimension * options_.viewportFraction;
  }

 private:
  double pageExtent() const;
  Options options_;
};

}  // namespace ui
