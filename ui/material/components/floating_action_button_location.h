// Where a scaffold puts its floating action button: at the start, centre or
// end; floating above the bottom edge, docked on the bottom bar's top edge
// or straddling the app bar's bottom edge; and the mini variants, shifted
// 4 px outwards so a small button lines up with a regular one.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"

namespace ui::material {

enum class FloatingActionButtonLocation {
  startTop,
  miniStartTop,
  centerTop,
  miniCenterTop,
  endTop,
  miniEndTop,
  startFloat,
  miniStartFloat,
  centerFloat,
  miniCenterFloat,
  endFloat,
  miniEndFloat,
  startDocked,
  miniStartDocked,
  centerDocked,
  miniCenterDocked,
  endDocked,
  miniEndDocked,
  endContained,
};

// What the placement depends on, in the scaffold's coordinates.
struct ScaffoldFabGeometry {
  Size scaffoldSize;
  Size fabSize;
  double contentTop = 0;     // bottom of the app bar
  double contentBottom = 0;  // top of the bottom bar (or the scaffold's bottom)
  double bottomSheetHeight = 0;
  double snackBarHeight = 0;
  EdgeInsets minInsets;  // view padding the button keeps clear of
  TextDirection direction = TextDirection::ltr;
};

inline constexpr double kFloatingActionButtonMargin = 16;
inline constexpr double kMiniButtonOffsetAdjustment = 4;

// The button's top-left corner.
Offset floatingActionButtonOffset(FloatingActionButtonLocation location, const ScaffoldFabGeometry& g);

}  // namespace ui::material
