/*
 * Arranges children in runs along a main axis, starting a new run whenever the next child would
 * pass the main-axis limit, then aligns the runs and the children within them. layoutRuns does
 * both the measuring and the placing; performLayout calls it with placement on. Layout leaves two
 * fields for later calls: runs_, read by runCount, and overflow_, which decides whether paint
 * clips. The intrinsic sizes simulate runs from the children's intrinsics and never lay a child
 * out.
 */
#include "ui/rendering/render_wrap.h"

#include "ui/rendering/painting_context.h"

#include <vector>

namespace ui {

void RenderWrap::setConfig(const Config& config) {
  // Config equality is defaulted memberwise, so assigning an identical config costs no layout.
  if (config == config_) return;
  config_ = config;
  markNeedsLayout();
}

namespace {
// Leading space and extra spacing between items for an alignment.
void distribute(WrapAlignment a, double free, int count, double& leading, double& between) {
  // Worked numbers: spaceAround with free 90 and 3 items gives between 30 and leading 15;
  // spaceEvenly with free 100 and 3 items gives 25 for both.
  leading = 0;
  between = 0;
  switch (a) {
    case WrapAlignment::start: break;
    case WrapAlignment::end: leading = free; break;
    case WrapAlignment::center: leading = free / 2; break;
    // A single item under spaceBetween gets no extra gap, so it stays at the leading edge.
    case WrapAlignment::spaceBetween: between = count > 1 ? free / (count - 1) : 0; break;
    case WrapAlignment::spaceAround:
      between = count > 0 ? free / count : 0;
      leading = between / 2;
      break;
    case WrapAlignment::spaceEvenly:
      between = free / (count + 1);
      leading = between;
      break;
  }
}
}  // namespace

// 1. Lay children out loosely (bounded by the main axis) and break them into
// runs. 2. Size: the widest run by the runs' summed cross extents. 3. Place
// runs (run alignment) and children within runs (alignment, cross alignment).
Size RenderWrap::layoutRuns(const BoxConstraints& c, bool place) {
  const bool horizontal = config_.direction == Axis::horizontal;
  const double mainLimit = horizontal ? c.maxWidth : c.maxHeight;
  // Children are bounded only along the main axis and are loose (minimum 0), so each keeps its
  // natural size across.
  const BoxConstraints childConstraints = horizontal ? BoxConstraints{0, c.maxWidth, 0, kInfinity}
                                                     : BoxConstraints{0, kInfinity, 0, c.maxHeight};
  struct Run {
    double main = 0, cross = 0;
    std::vector<RenderBox*> children;
  };
  std::vector<Run> runs(1);
  auto mainOf = [&](const RenderBox& b) { return horizontal ? b.size().width : b.size().height; };
  auto crossOf = [&](const RenderBox& b) { return horizontal ? b.size().height : b.size().width; };
  forEachChild([&](RenderBox& child) {
    child.layout(childConstraints, true);
    const double m = mainOf(child);
    Run* run = &runs.back();
    // A run always accepts its first child, even one longer than the limit. The 1e-9 tolerance
    // keeps rounding from forcing a break. Example: limit 100, spacing 10, widths 40, 40, 30 give
    // 40, then 90, then 130 > 100, so 30 starts a second run.
    if (!run->children.empty() && run->main + config_.spacing + m > mainLimit + 1e-9) {
      runs.emplace_back();
      run = &runs.back();
    }
    if (!run->children.empty()) run->main += config_.spacing;
    run->main += m;
    run->cross = std::max(run->cross, crossOf(child));
    run->children.push_back(&child);
  });
  if (runs.back().children.empty()) runs.pop_back();
  runs_ = int(runs.size());

  double mainExtent = 0, crossExtent = 0;
  for (const Run& r : runs) {
    mainExtent = std::max(mainExtent, r.main);
    crossExtent += r.cross;
  }
  // Run spacing goes only between runs, so n runs add n - 1 gaps.
  if (runs.size() > 1) crossExtent += config_.runSpacing * double(runs.size() - 1);
  const Size own = horizontal ? c.constrain({mainExtent, crossExtent}) : c.constrain({crossExtent, mainExtent});
  if (!place) return own;

  const double ownMain = horizontal ? own.width : own.height;
  const double ownCross = horizontal ? own.height : own.width;
  // Compares the unclamped content extents with the size clamped by the constraints; paint reads
  // the result.
  overflow_ = mainExtent > ownMain || crossExtent > ownCross;
  const bool flipMain = horizontal ? config_.textDirection == TextDirection::rtl
                                   : config_.verticalDirection == VerticalDirection::up;
  const bool flipCross = horizontal ? config_.verticalDirection == VerticalDirection::up
                                    : config_.textDirection == TextDirection::rtl;
  double runLeading = 0, runBetween = 0;
  // Free space is clamped at zero, so overflowing content gets no negative leading or gaps.
  distribute(config_.runAlignment, std::max(0.0, ownCross - crossExtent), int(runs.size()), runLeading, runBetween);
  runBetween += config_.runSpacing;
  // When flipped, positions start at the far edge and move backwards; each run first subtracts its
  // own cross extent so crossPos is its near corner.
  double crossPos = flipCross ? ownCross - runLeading : runLeading;
  for (const Run& run : runs) {
    if (flipCross) crossPos -= run.cross;
    double leading = 0, between = 0;
    distribute(config_.alignment, std::max(0.0, ownMain - run.main), int(run.children.size()), leading, between);
    between += config_.spacing;
    double mainPos = flipMain ? ownMain - leading : leading;
    for (RenderBox* child : run.children) {
      const double m = mainOf(*child);
      const double free = run.cross - crossOf(*child);
      double inRun = 0;
      switch (config_.crossAxisAlignment) {
        // Start and end swap under a flipped cross axis, so start stays on the side the runs grow
        // from.
        case WrapCrossAlignment::start: inRun = flipCross ? free : 0; break;
        case WrapCrossAlignment::end: inRun = flipCross ? 0 : free; break;
        case WrapCrossAlignment::center: inRun = free / 2; break;
      }
      double childMain;
      // When flipped, the child's extent is subtracted before it is placed, so the stored offset
      // is still its top-left corner.
      if (flipMain) {
        mainPos -= m;
        childMain = mainPos;
        mainPos -= between;
      } else {
        childMain = mainPos;
        mainPos += m + between;
      }
      const double childCross = crossPos + inRun;
      setChildOffset(*child, horizontal ? Offset{childMain, childCross} : Offset{childCross, childMain});
    }
    if (flipCross) crossPos -= runBetween;
    else crossPos += run.cross + runBetween;
  }
  return own;
}

void RenderWrap::performLayout() { setSize(layoutRuns(constraints(), true)); }

void RenderWrap::paint(PaintingContext& context, Offset offset) {
  // Clipping happens only after a layout that overflowed and when clipBehavior is not Clip::none.
  if (overflow_ && config_.clipBehavior != Clip::none) {
    context.pushClipRect(
        needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
        [this](PaintingContext& c, Offset o) { defaultPaint(c, o); }, config_.clipBehavior);
  } else {
    defaultPaint(context, offset);
  }
}

// Intrinsics along the main axis: the widest child (min) or all in one run
// (max). Across: the runs a given main extent produces.
double RenderWrap::computeMinIntrinsicWidth(double) {
  double w = 0;
  forEachChild([&](RenderBox& c) { w = std::max(w, c.getMinIntrinsicWidth(kInfinity)); });
  return w;
}

double RenderWrap::computeMaxIntrinsicWidth(double h) {
  double w = 0;
  int n = 0;
  // Horizontal: every child in one run. Three children of width 30 with spacing 5 give 100.
  if (config_.direction == Axis::horizontal) {
    forEachChild([&](RenderBox& c) {
      w += c.getMaxIntrinsicWidth(kInfinity);
      ++n;
    });
    return w + (n > 1 ? config_.spacing * (n - 1) : 0);
  }
  (void)h;
  forEachChild([&](RenderBox& c) { w = std::max(w, c.getMaxIntrinsicWidth(kInfinity)); });
  return w;
}

double RenderWrap::computeMinIntrinsicHeight(double width) {
  if (config_.direction == Axis::vertical) {
    double h = 0;
    forEachChild([&](RenderBox& c) { h = std::max(h, c.getMinIntrinsicHeight(kInfinity)); });
    return h;
  }
  // Simulate the runs for this width with the children's max intrinsic widths.
  double runMain = 0, runCross = 0, total = 0;
  int runs = 0, inRun = 0;
  forEachChild([&](RenderBox& c) {
    // Each child is capped at the given width, and its height is measured at that capped width.
    const double w = std::min(c.getMaxIntrinsicWidth(kInfinity), width);
    const double h = c.getMaxIntrinsicHeight(w);
    // Applies the same break rule as layoutRuns, a new run only after at least one child.
    if (inRun > 0 && runMain + config_.spacing + w > width) {
      total += runCross;
      ++runs;
      runMain = 0;
      runCross = 0;
      inRun = 0;
    }
    runMain += (inRun > 0 ? config_.spacing : 0) + w;
    runCross = std::max(runCross, h);
    ++inRun;
  });
  // Counts the last, unfinished run.
  if (inRun > 0) {
    total += runCross;
    ++runs;
  }
  return total + (runs > 1 ? config_.runSpacing * (runs - 1) : 0);
}

double RenderWrap::computeMaxIntrinsicHeight(double width) { return computeMinIntrinsicHeight(width); }

}  // namespace ui
