/*
 * Table test of applyBoxFit. Each case gives a fit, the image size and the box size, and the
 * expected FittedSizes pair: the part of the image to draw, and the size it is drawn at. A zero
 * width or height in either size must give a default FittedSizes.
 */
#include "ui/painting/box_fit.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Worked: cover puts the 200x100 image into the 100x100 box, whose ratio of 1 is taller than the
// image's ratio of 2, so the source is cropped to 100x100 and fills the box.
TEST(BoxFit, SourceAndDestinationForEveryFit) {
  struct Case {
    BoxFit fit;
    Size in, out;
    FittedSizes want;
  };
  // A 200x100 image into a 100x100 box (box taller), and into 400x100 (box wider).
  const Case cases[] = {
      {BoxFit::fill, {200, 100}, {100, 100}, {{200, 100}, {100, 100}}},
      {BoxFit::contain, {200, 100}, {100, 100}, {{200, 100}, {100, 50}}},
      {BoxFit::contain, {200, 100}, {400, 100}, {{200, 100}, {200, 100}}},
      {BoxFit::cover, {200, 100}, {100, 100}, {{100, 100}, {100, 100}}},
      {BoxFit::cover, {200, 100}, {400, 100}, {{200, 50}, {400, 100}}},
      {BoxFit::fitWidth, {200, 100}, {100, 100}, {{200, 100}, {100, 50}}},
      {BoxFit::fitWidth, {200, 100}, {400, 100}, {{200, 50}, {400, 100}}},
      {BoxFit::fitHeight, {200, 100}, {100, 100}, {{100, 100}, {100, 100}}},
      {BoxFit::fitHeight, {200, 100}, {400, 100}, {{200, 100}, {200, 100}}},
      {BoxFit::none, {200, 100}, {100, 100}, {{100, 100}, {100, 100}}},
      {BoxFit::none, {50, 20}, {100, 100}, {{50, 20}, {50, 20}}},
      {BoxFit::scaleDown, {200, 100}, {100, 100}, {{200, 100}, {100, 50}}},
      {BoxFit::scaleDown, {50, 20}, {100, 100}, {{50, 20}, {50, 20}}},
      {BoxFit::contain, {0, 100}, {100, 100}, {}},
      {BoxFit::cover, {200, 100}, {100, 0}, {}},
  };
  for (const Case& c : cases) {
    // Whole FittedSizes values are compared, and a failure prints the fit as a number along with
    // all four sizes.
    const FittedSizes got = applyBoxFit(c.fit, c.in, c.out);
    EXPECT_EQ(got, c.want) << int(c.fit) << " " << c.in.width << "x" << c.in.height << " into " << c.out.width << "x"
                           << c.out.height << ": got " << got.source.width << "x" << got.source.height << " -> "
                           << got.destination.width << "x" << got.destination.height;
  }
}

}  // namespace
}  // namespace ui
