/*
 * Computes the floating action button's top-left corner in two independent steps. placementOf
 * splits each location into a column (start, centre, end), a row (top, floating, docked,
 * contained) and a mini flag. x then comes from the column and y from the row, using the scaffold
 * geometry the layout passes in.
 */
#include "ui/material/components/floating_action_button_location.h"

#include <algorithm>

namespace ui::material {
namespace {

using L = FloatingActionButtonLocation;

enum class Column { start, center, end };
enum class Row { top, floating, docked, contained };

struct Placement {
  Column column;
  Row row;
  bool mini;
};

// Every enum value maps to one placement; the fallback after the switch repeats endFloat's.
Placement placementOf(L l) {
  switch (l) {
    case L::startTop: return {Column::start, Row::top, false};
    case L::miniStartTop: return {Column::start, Row::top, true};
    case L::centerTop: return {Column::center, Row::top, false};
    case L::miniCenterTop: return {Column::center, Row::top, true};
    case L::endTop: return {Column::end, Row::top, false};
    case L::miniEndTop: return {Column::end, Row::top, true};
    case L::startFloat: return {Column::start, Row::floating, false};
    case L::miniStartFloat: return {Column::start, Row::floating, true};
    case L::centerFloat: return {Column::center, Row::floating, false};
    case L::miniCenterFloat: return {Column::center, Row::floating, true};
    case L::endFloat: return {Column::end, Row::floating, false};
    case L::miniEndFloat: return {Column::end, Row::floating, true};
    case L::startDocked: return {Column::start, Row::docked, false};
    case L::miniStartDocked: return {Column::start, Row::docked, true};
    case L::centerDocked: return {Column::center, Row::docked, false};
    case L::miniCenterDocked: return {Column::center, Row::docked, true};
    case L::endDocked: return {Column::end, Row::docked, false};
    case L::miniEndDocked: return {Column::end, Row::docked, true};
    case L::endContained: return {Column::end, Row::contained, false};
  }
  return {Column::end, Row::floating, false};
}

}  // namespace

Offset floatingActionButtonOffset(FloatingActionButtonLocation location, const ScaffoldFabGeometry& g) {
  const Placement p = placementOf(location);
  // Mini buttons move 4 px towards their edge: with a 400-wide scaffold, a 56-wide button and no
  // insets, left is 12 instead of 16 and right is 332 instead of 328.
  const double adjust = p.mini ? kMiniButtonOffsetAdjustment : 0;
  const double width = g.scaffoldSize.width, fabW = g.fabSize.width, fabH = g.fabSize.height;
  // x: "start" and "end" follow the text direction.
  const double left = kFloatingActionButtonMargin + g.minInsets.left - adjust;
  const double right = width - kFloatingActionButtonMargin - g.minInsets.right - fabW + adjust;
  // The centre column ignores insets: (400 - 56) / 2 = 172.
  double x = (width - fabW) / 2;
  const bool rtl = g.direction == TextDirection::rtl;
  // In right-to-left text, start takes the right position and end the left.
  if (p.column == Column::start) x = rtl ? right : left;
  if (p.column == Column::end) x = rtl ? left : right;

  // y: above what covers the bottom (bottom sheet, snack bar).
  double y = 0;
  switch (p.row) {
    case Row::top: {
      const double safeTop = g.minInsets.top;
      // Straddles the app bar's bottom edge (contentTop 56 and height 56 give 28); with no app bar
      // below the safe top, the button sits at the safe top instead.
      y = g.contentTop > safeTop ? g.contentTop - fabH / 2 : safeTop;
      break;
    }
    case Row::floating: {
      // The bottom bar and the view padding overlap, so only the larger counts: height 800 with an
      // 80 px bar gives 800 - 80 - 56 - 16 = 648.
      const double bottomInset = std::max(g.minInsets.bottom, g.scaffoldSize.height - g.contentBottom);
      y = g.scaffoldSize.height - bottomInset - fabH - kFloatingActionButtonMargin;
      // A 48 px snack bar pulls the button up to 720 - 48 - 56 - 16 = 600; min keeps the higher
      // position.
      if (g.snackBarHeight > 0)
        y = std::min(y, g.contentBottom - g.snackBarHeight - fabH - kFloatingActionButtonMargin);
      // With a bottom sheet, the button's centre sits on the sheet's top edge.
      if (g.bottomSheetHeight > 0) y = std::min(y, g.contentBottom - g.bottomSheetHeight - fabH / 2);
      break;
    }
    case Row::docked:
    case Row::contained: {
      // Docked centres the button on the bottom bar's top edge; contained centres it inside the
      // bar: 720 + (80 - 56) / 2 = 732.
      y = p.row == Row::docked ? g.contentBottom - fabH / 2
                               : g.contentBottom + (g.scaffoldSize.height - g.contentBottom - fabH) / 2;
      // Clear of the bottom sheet and snack bar when they are showing.
      if (g.bottomSheetHeight > 0) y = std::min(y, g.contentBottom - g.bottomSheetHeight - fabH / 2);
      if (g.snackBarHeight > 0)
        y = std::min(y, g.contentBottom - g.snackBarHeight - fabH - kFloatingActionButtonMargin);
      // Never off the bottom of the scaffold.
      y = std::min(y, g.scaffoldSize.height - fabH - g.minInsets.bottom);
      break;
    }
  }
  return {x, y};
}

}  // namespace ui::material
