/*
 * Checks floatingActionButtonOffset, which maps a named location and a ScaffoldFabGeometry to the
 * button's top-left offset. The first test covers each named location on a fixed 400 by 800
 * scaffold. The second changes the snack bar height, bottom sheet height, minimum insets and text
 * direction one at a time on a full-height scaffold. Expected values are written as margin
 * arithmetic, so each one can be traced back to the geometry.
 */
#include "ui/material/components/floating_action_button_location.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

using L = FloatingActionButtonLocation;

TEST(FloatingActionButtonLocation, NamedLocationsOnA400By800Scaffold) {
  // App bar 64 high, bottom bar 80 high, a 56-px button (40 for minis).
  ScaffoldFabGeometry g{.scaffoldSize = {400, 800}, .fabSize = {56, 56}, .contentTop = 64, .contentBottom = 720};
  // The mini cases use a copy that differs only in button size.
  ScaffoldFabGeometry mini = g;
  mini.fabSize = {40, 40};
  struct Case {
    L location;
    bool isMini;
    Offset want;
  };
  // Worked values: endFloat x is 400-16-56 = 328 and y is 720-56-16 = 648. centerFloat x is
  // (400-56)/2 = 172. Mini end and start sit 4 px further out (348 and 12). Docked buttons centre
  // on contentBottom (720-28 = 692; the mini one 720-20 = 700). Top ones centre on contentTop
  // (64-28 = 36; the mini one 64-20 = 44). endContained centres inside the 80-px bar: 720+12 =
  // 732.
  const Case cases[] = {
      {L::endFloat, false, {400 - 16 - 56, 800 - 80 - 56 - 16}},
      {L::startFloat, false, {16, 800 - 80 - 56 - 16}},
      {L::centerFloat, false, {172, 800 - 80 - 56 - 16}},
      {L::miniEndFloat, true, {400 - 16 - 40 + 4, 720 - 40 - 16}},
      {L::miniStartFloat, true, {12, 720 - 40 - 16}},
      {L::centerDocked, false, {172, 720 - 28}},
      {L::endDocked, false, {328, 692}},
      {L::miniCenterDocked, true, {180, 700}},
      {L::startTop, false, {16, 64 - 28}},
      {L::miniEndTop, true, {348, 44}},
      {L::centerTop, false, {172, 36}},
      {L::endContained, false, {328, 720 + (80 - 56) / 2.0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(floatingActionButtonOffset(c.location, c.isMini ? mini : g), c.want) << int(c.location);
}

TEST(FloatingActionButtonLocation, MovesOutOfTheWayOfSnackBarsSheetsAndInsets) {
  ScaffoldFabGeometry g{.scaffoldSize = {400, 800}, .fabSize = {56, 56}, .contentTop = 0, .contentBottom = 800};
  // With contentBottom at 800 and nothing below, y is 800-56-16 = 728.
  EXPECT_EQ(floatingActionButtonOffset(L::endFloat, g).dy, 728);
  g.snackBarHeight = 48;
  // A snack bar lifts a floating button by its own height.
  EXPECT_EQ(floatingActionButtonOffset(L::endFloat, g).dy, 800 - 48 - 56 - 16);
  g.snackBarHeight = 0;
  g.bottomSheetHeight = 200;
  // A bottom sheet instead puts the button's centre on the sheet's top edge: 800-200-28 = 572.
  EXPECT_EQ(floatingActionButtonOffset(L::endFloat, g).dy, 800 - 200 - 28);
  g.bottomSheetHeight = 0;
  g.minInsets = {10, 30, 20, 34};
  // The results show that the right inset (20) and the bottom inset (34) are added to the margins
  // for an end-float button.
  EXPECT_EQ(floatingActionButtonOffset(L::endFloat, g), Offset(400 - 16 - 20 - 56, 800 - 34 - 56 - 16));
  // The top inset of 30 here is what startTop uses when contentTop is 0.
  EXPECT_EQ(floatingActionButtonOffset(L::startTop, g).dy, 30) << "below the status bar when there is no app bar";
  g.direction = TextDirection::rtl;
  // In right-to-left text, end means the left side: the left inset 10 plus the 16 margin gives 26.
  EXPECT_EQ(floatingActionButtonOffset(L::endFloat, g).dx, 26) << "end is on the left in right-to-left text";
}

}  // namespace
}  // namespace ui::material
