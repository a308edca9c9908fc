/*
 * Converts between pages and pixels for PageController. A page is the viewport extent of the
 * single attached position times viewportFraction, and every page method reads it through
 * pageExtent.
 */
#include "ui/widgets/scrolling/page_controller.h"

#include <cmath>

namespace ui {

double PageController::pageExtent() const {
  // 0 when no position or several positions are attached, or before layout; callers treat 0 as no
  // known extent.
  if (positions().size() != 1 || !positions().front()->hasContentDimensions()) return 0;
  return positions().front()->viewportDimension() * options_.viewportFraction;
}

double PageController::page() const {
  const double extent = pageExtent();
  // Example: viewport 400 and fraction 0.8 give an extent of 320, so offset 640 is page 2.
  if (extent <= 0) return options_.initialPage;
  return positions().front()->pixels() / extent;
}

void PageController::jumpToPage(int page) {
  const double extent = pageExtent();
  // Without an extent, jumping and animating do nothing.
  if (extent > 0) jumpTo(page * extent);
}

void PageController::animateToPage(int page, Duration duration, CurveRef curve) {
  const double extent = pageExtent();
  if (extent > 0) animateTo(page * extent, duration, std::move(curve));
}

void PageController::nextPage(Duration duration, CurveRef curve) {
  // The current page is rounded first: from page 2.4 the next page is 3, and from 2.6 it is 4.
  animateToPage(int(std::round(page())) + 1, duration, std::move(curve));
}

void PageController::previousPage(Duration duration, CurveRef curve) {
  animateToPage(int(std::round(page())) - 1, duration, std::move(curve));
}

}  // namespace ui
