/*
 * Lays out rows and columns in passes: inflexible children at their natural main size, flexible
 * children sharing what is left by factor, an optional baseline pass, then own size and child
 * positions, recording any main-axis overflow. Paint reads that overflow to choose between plain
 * painting and a clipped paint with an indicator, so it depends on the last layout. Intrinsic
 * sizes follow the same inflexible/flexible split but lay nothing out, and setConfig asks for
 * layout only when the Config really differs.
 */
#include "ui/rendering/render_flex.h"

#include "ui/rendering/overflow_indicator.h"
#include "ui/rendering/painting_context.h"

#include <algorithm>

namespace ui {

namespace {
FlexParentData& flexData(const RenderBox& child) { return parentDataOf<FlexParentData>(child); }
}  // namespace

void RenderFlex::setConfig(const Config& config) {
  if (config == config_) return;
  config_ = config;
  markNeedsLayout();
}

void RenderFlex::setupParentData(RenderObject& child) {
  // Only parent data that is not already FlexParentData is replaced, so the flex and fit already
  // set on a child are kept.
  if (!dynamic_cast<FlexParentData*>(child.parentData())) child.setParentData(std::make_unique<FlexParentData>());
}

double RenderFlex::mainSize(const RenderBox& b) const {
  return config_.direction == Axis::horizontal ? b.size().width : b.size().height;
}
double RenderFlex::crossSize(const RenderBox& b) const {
  return config_.direction == Axis::horizontal ? b.size().height : b.size().width;
}

// Layout in the order of the usual flex algorithm:
// 1. inflexible children at their natural main size; 2. flexible children
// share the free space by factor; 3. baselines; 4. own size; 5. positions.
void RenderFlex::performLayout() {
  const bool horizontal = config_.direction == Axis::horizontal;
  const BoxConstraints& c = constraints();
  const double maxMain = horizontal ? c.maxWidth : c.maxHeight;
  const double maxCross = horizontal ? c.maxHeight : c.maxWidth;
  // Flexible children need a bounded main axis; when it is unbounded, layout throws once a
  // positive flex is found.
  const bool canFlex = maxMain < kInfinity;
  const bool stretch = config_.crossAxisAlignment == CrossAxisAlignment::stretch;
  const int count = childCount();
  const double totalSpacing = count > 1 ? config_.spacing * (count - 1) : 0;

  // Builds constraints from a main range; stretch sets the cross minimum to the cross maximum,
  // which therefore must be finite.
  auto childConstraints = [&](double minMain, double maxMainExtent) {
    const double minCross = stretch ? maxCross : 0;
    if (stretch && !std::isfinite(maxCross))
      throw LayoutError("a stretched flex needs a bounded cross axis, got " + c.toString());
    return horizontal ? BoxConstraints{minMain, maxMainExtent, minCross, maxCross}
                      : BoxConstraints{minCross, maxCross, minMain, maxMainExtent};
  };

  // 1. Inflexible children.
  int totalFlex = 0;
  double allocated = 0;
  double cross = 0;
  // The last flexible child takes whatever free space is left, so rounding in the per-flex shares
  // is not lost.
  RenderBox* lastFlex = nullptr;
  forEachChild([&](RenderBox& child) {
    const int flex = flexData(child).flex;
    if (flex > 0) {
      totalFlex += flex;
      lastFlex = &child;
      return;
    }
    child.layout(childConstraints(0, kInfinity), true);
    allocated += mainSize(child);
    cross = std::max(cross, crossSize(child));
  });
  if (totalFlex > 0 && !canFlex)
    throw LayoutError("a flexible child in a flex with unbounded main axis (" + c.toString() +
                      "); give the flex a bounded size or make the children inflexible");

  // 2. Flexible children share the free space.
  const double freeSpace = std::max(0.0, (canFlex ? maxMain : 0) - allocated - totalSpacing);
  double allocatedFlexSpace = 0;
  // Example: maxMain 300, inflexible total 100, no spacing, flexes 1 and 2: free space 200, the
  // first child gets up to 66.7, the last gets 200 - 66.7 = 133.3.
  if (totalFlex > 0) {
    const double perFlex = freeSpace / totalFlex;
    forEachChild([&](RenderBox& child) {
      const auto& data = flexData(child);
      if (data.flex <= 0) return;
      const double maxExtent = &child == lastFlex ? freeSpace - allocatedFlexSpace : perFlex * data.flex;
      // Tight makes the child fill its share; loose lets it be smaller, and the unused part
      // becomes slack for main-axis alignment.
      const double minExtent = data.fit == FlexFit::tight ? maxExtent : 0;
      child.layout(childConstraints(minExtent, maxExtent), true);
      allocatedFlexSpace += maxExtent;
      allocated += mainSize(child);
      cross = std::max(cross, crossSize(child));
    });
  }

  // 3. Baselines (rows only): the cross size must hold the deepest ascent
  //    and the deepest descent.
  double maxAscent = 0;
  // Only rows align on baselines; in a column this mode places every child at cross offset 0.
  if (config_.crossAxisAlignment == CrossAxisAlignment::baseline && horizontal) {
    double maxDescent = 0;
    forEachChild([&](RenderBox& child) {
      // Children without a baseline add nothing to the ascent or descent.
      if (auto d = child.getDistanceToBaseline(config_.textBaseline)) {
        maxAscent = std::max(maxAscent, *d);
        maxDescent = std::max(maxDescent, child.size().height - *d);
      }
    });
    // Example: ascents 10 and 20 with heights 30 and 25 give descents 20 and 5, so the cross size
    // is at least 20 + 20 = 40.
    cross = std::max(cross, maxAscent + maxDescent);
  }

  // 4. Own size.
  const double used = allocated + totalSpacing;
  // MainAxisSize::max fills only a bounded main axis; otherwise the box is as long as its children
  // and spacing.
  const double idealMain = config_.mainAxisSize == MainAxisSize::max && canFlex ? maxMain : used;
  const Size own = horizontal ? c.constrain({idealMain, cross}) : c.constrain({cross, idealMain});
  setSize(own);
  const double actualMain = horizontal ? own.width : own.height;
  const double actualCross = horizontal ? own.height : own.width;
  // overflow_ decides whether paint clips; remaining is the slack that main-axis alignment spreads
  // out.
  overflow_ = std::max(0.0, used - actualMain);
  const double remaining = std::max(0.0, actualMain - used);

  // 5. Positions.
  double leading = 0, between = 0;
  switch (config_.mainAxisAlignment) {
    case MainAxisAlignment::start: break;
    case MainAxisAlignment::end: leading = remaining; break;
    case MainAxisAlignment::center: leading = remaining / 2; break;
    // Example: 60 left over among 3 children: spaceBetween puts 30 between, spaceAround 20 between
    // with 10 leading, spaceEvenly 15 everywhere including the leading gap.
    case MainAxisAlignment::spaceBetween: between = count > 1 ? remaining / (count - 1) : 0; break;
    case MainAxisAlignment::spaceAround:
      between = count > 0 ? remaining / count : 0;
      leading = between / 2;
      break;
    case MainAxisAlignment::spaceEvenly:
      between = count > 0 ? remaining / (count + 1) : 0;
      leading = between;
      break;
  }
  // Spacing was already counted in used, so it is added to each gap after alignment has shared out
  // the slack.
  between += config_.spacing;
  // Main axis runs right-to-left in RTL rows and bottom-up in "up" columns;
  // the cross axis start follows the other direction.
  const bool flipMain = horizontal ? config_.textDirection == TextDirection::rtl
                                   : config_.verticalDirection == VerticalDirection::up;
  const bool flipCross = horizontal ? config_.verticalDirection == VerticalDirection::up
                                    : config_.textDirection == TextDirection::rtl;
  // When the main axis is flipped, pos starts at the far end and each child steps back over its
  // own extent before it is placed.
  double pos = flipMain ? actualMain - leading : leading;
  forEachChild([&](RenderBox& child) {
    double crossPos = 0;
    const double freeCross = actualCross - crossSize(child);
    switch (config_.crossAxisAlignment) {
      // A flipped cross axis swaps the start and end sides.
      case CrossAxisAlignment::start: crossPos = flipCross ? freeCross : 0; break;
      case CrossAxisAlignment::end: crossPos = flipCross ? 0 : freeCross; break;
      case CrossAxisAlignment::center: crossPos = freeCross / 2; break;
      case CrossAxisAlignment::stretch: crossPos = 0; break;
      case CrossAxisAlignment::baseline:
        if (horizontal) {
          auto d = child.getDistanceToBaseline(config_.textBaseline);
          // Moves each child down so that its baseline lies on the shared maxAscent line.
          crossPos = d ? maxAscent - *d : 0;
        }
        break;
    }
    const double extent = mainSize(child);
    double mainPos;
    if (flipMain) {
      pos -= extent;
      mainPos = pos;
      pos -= between;
    } else {
      mainPos = pos;
      pos += extent + between;
    }
    setChildOffset(child, horizontal ? Offset{mainPos, crossPos} : Offset{crossPos, mainPos});
  });
}

void RenderFlex::paint(PaintingContext& context, Offset offset) {
  // Uses overflow_ from the last layout; when the children overflow, Clip::none is raised to
  // hardEdge so they are cut at the box edge.
  if (overflow_ <= 0) {
    defaultPaint(context, offset);
    return;
  }
  // Overflowing: clip to our box and mark the overflowing edge.
  context.pushClipRect(
      needsCompositing(), offset, Rect::fromOffsetSize({}, size()),
      [this](PaintingContext& c, Offset o) { defaultPaint(c, o); },
      config_.clipBehavior == Clip::none ? Clip::hardEdge : config_.clipBehavior);
  const Rect box = Rect::fromOffsetSize(offset, size());
  Rect content = box;
  const bool horizontal = config_.direction == Axis::horizontal;
  const bool flipMain = horizontal ? config_.textDirection == TextDirection::rtl
                                   : config_.verticalDirection == VerticalDirection::up;
  // content is the box grown by overflow_ on the edge where the children run out: right or bottom
  // normally, left or top when the main axis is flipped.
  if (horizontal) (flipMain ? content.left : content.right) += flipMain ? -overflow_ : overflow_;
  else (flipMain ? content.top : content.bottom) += flipMain ? -overflow_ : overflow_;
  paintOverflowIndicator(context.canvas(), box, content);
}

// ---- intrinsics

double RenderFlex::intrinsicSize(Axis sizingAxis, double extent, Extent which) {
  // Along the main axis the children's sizes add up; across it, the result is the largest child.
  const bool mainIsSizing = sizingAxis == config_.direction;
  const int count = childCount();
  const double totalSpacing = count > 1 ? config_.spacing * (count - 1) : 0;
  auto childIntrinsic = [&](RenderBox& child, Axis axis, double arg) {
    if (axis == Axis::horizontal)
      return which == Extent::min ? child.getMinIntrinsicWidth(arg) : child.getMaxIntrinsicWidth(arg);
    return which == Extent::min ? child.getMinIntrinsicHeight(arg) : child.getMaxIntrinsicHeight(arg);
  };
  if (mainIsSizing) {
    // Inflexible children add up; flexible ones need flex * the largest
    // per-flex size among them.
    int totalFlex = 0;
    double inflexible = 0, maxPerFlex = 0;
    forEachChild([&](RenderBox& child) {
      const int flex = flexData(child).flex;
      const double size = childIntrinsic(child, sizingAxis, extent);
      if (flex > 0) {
        totalFlex += flex;
        // Example: flexible children wanting 40 at flex 1 and 90 at flex 3 give a per-flex size of
        // 40, so together they need 40 * 4 = 160.
        maxPerFlex = std::max(maxPerFlex, size / flex);
      } else {
        inflexible += size;
      }
    });
    return inflexible + maxPerFlex * totalFlex + totalSpacing;
  }
  // Cross axis: inflexible children get their natural main size; flexible
  // ones share what remains of `extent`.
  int totalFlex = 0;
  double inflexibleMain = 0, cross = 0;
  const Axis mainAxis = config_.direction;
  forEachChild([&](RenderBox& child) {
    const int flex = flexData(child).flex;
    if (flex > 0) {
      totalFlex += flex;
      return;
    }
    inflexibleMain += childIntrinsic(child, mainAxis, kInfinity);
    cross = std::max(cross, childIntrinsic(child, sizingAxis, kInfinity));
  });
  // Flexible children are measured across with their share of the given extent, or unbounded when
  // that extent is infinite.
  const double perFlex = totalFlex > 0 ? std::max(0.0, extent - inflexibleMain - totalSpacing) / totalFlex : 0;
  forEachChild([&](RenderBox& child) {
    const int flex = flexData(child).flex;
    if (flex <= 0) return;
    cross = std::max(cross, childIntrinsic(child, sizingAxis, std::isfinite(extent) ? perFlex * flex : kInfinity));
  });
  return cross;
}

double RenderFlex::computeMinIntrinsicWidth(double h) { return intrinsicSize(Axis::horizontal, h, Extent::min); }
double RenderFlex::computeMaxIntrinsicWidth(double h) { return intrinsicSize(Axis::horizontal, h, Extent::max); }
double RenderFlex::computeMinIntrinsicHeight(double w) { return intrinsicSize(Axis::vertical, w, Extent::min); }
double RenderFlex::computeMaxIntrinsicHeight(double w) { return intrinsicSize(Axis::vertical, w, Extent::max); }

std::optional<double> RenderFlex::computeDistanceToActualBaseline(TextBaseline baseline) {
  if (config_.direction == Axis::horizontal) return defaultHighestBaseline(baseline);
  return defaultFirstBaseline(baseline);
}

}  // namespace ui
