// Hit testing in reverse paint order through transforms and clips.
#include "tests/ui/support/layout_harness.h"
#include "ui/rendering/render_decorated_box.h"
#include "ui/widgets/effects/clip_oval.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/effects/offstage.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"

#include <numbers>

#include <gtest/gtest.h>

namespace ui {
namespace {

const Key kBack = ValueKey("back");
const Key kFront = ValueKey("front");

// Returns the target of the first path entry, the one each case checks, or null when the path is
// empty.
RenderObject* front(TestHost& host, Offset p) {
  const HitTestResult r = host.hitTest(p);
  return r.path().empty() ? nullptr : r.path().front().target;
}

TEST(HitTest, RotatedAndClippedSubtree) {
  TestHost host({200, 200});
  host.pumpWidget(make<Stack>(
      {.children = {
           Positioned::fill(make<ColoredBox>({.color = Color(0xFF00FF00), .key = kBack})),
           make<Positioned>(
               {.left = 50.0,
                .top = 50.0,
                .width = 100.0,
                .height = 100.0,
                .child = Transform::rotate(std::numbers::pi / 4,
                                           make<ClipOval>({.child = make<ColoredBox>(
                                                               {.color = Color(0xFFFF0000), .key = kFront})}))}),
       }}));
  RenderObject* back = &host.renderBox(Finder::byKey(kBack));
  RenderObject* fore = &host.renderBox(Finder::byKey(kFront));
  // Measured from the front box's centre (100, 100): its rotated square reaches 50√2 ≈ 70.7 along
  // each axis and the oval clip only 50. So (130, 100) hits the front, and (155, 100) falls inside
  // the square but outside the clip. (52, 52), with |dx| + |dy| = 96 > 70.7, lies outside the
  // rotated square.
  struct Case {
    const char* name;
    Offset point;
    RenderObject* expected;
  } cases[] = {
      {"centre: the front subtree wins", {100, 100}, fore},
      {"inside the circle", {130, 100}, fore},
      {"inside the rotated square, outside the oval clip", {155, 100}, back},
      {"inside the unrotated square only", {52, 52}, back},
      {"outside everything but the back", {5, 195}, back},
  };
  for (const auto& c : cases) EXPECT_EQ(front(host, c.point), c.expected) << c.name;

  // The front entry carries the point in its own (rotated) coordinates.
  const HitTestResult r = host.hitTest({130, 100});
  // (130, 100) is 30 right of the centre; undoing the π/4 rotation splits that into 30/√2 along
  // each local axis, measured from the local centre (50, 50).
  const Offset local = r.path().front().localPosition;
  EXPECT_NEAR(local.dx, 50 + 30 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(local.dy, 50 - 30 / std::sqrt(2.0), 1e-9);
  // And the path goes front to back up to the root, the back box not in it.
  EXPECT_EQ(r.path().back().target, &host.view().renderView());
  for (const auto& e : r.path()) EXPECT_NE(e.target, back);

  // What paints is what hits: red where the front box was hit.
  const QImage image = host.render();
  EXPECT_EQ(host.pixelAt({130, 100}, image), QColor(255, 0, 0));
  EXPECT_EQ(host.pixelAt({155, 100}, image), QColor(0, 255, 0));
}

TEST(HitTest, TransformHitTestsFlagAndPerspective) {
  TestHost host({200, 200});
  Matrix4 perspective = Matrix4::translation(0, 0);
  // Row 3, column 0 makes the projective divisor w = 1 + 0.005 x, so content at x is drawn at x /
  // w.
  perspective.setEntry(3, 0, 0.005);  // far side (large x) shrinks
  // Builds the same tree with only the transformHitTests flag varied, so the two pumps differ in
  // nothing else.
  auto tree = [&](bool transformHits) {
    return make<Stack>(
        {.children = {Positioned::fill(make<ColoredBox>({.color = Color(0xFF00FF00), .key = kBack})),
                      make<Positioned>(
                          {.left = 0.0,
                           .top = 0.0,
                           .width = 200.0,
                           .height = 100.0,
                           .child = make<Transform>(
                               {.transform = perspective,
                                .transformHitTests = transformHits,
                                .child = make<ColoredBox>({.color = Color(0xFFFF0000), .key = kFront})})})}});
  };
  host.pumpWidget(tree(true));
  RenderObject* back = &host.renderBox(Finder::byKey(kBack));
  RenderObject* fore = &host.renderBox(Finder::byKey(kFront));
  // x = 200 maps to 200 / (1 + 1) = 100 on screen: (150, 10) is past the
  // projected right edge.
  EXPECT_EQ(front(host, {90, 10}), fore);
  EXPECT_EQ(front(host, {150, 10}), back);
  const QImage image = host.render();
  EXPECT_EQ(host.pixelAt({90, 10}, image), QColor(255, 0, 0));
  EXPECT_EQ(host.pixelAt({150, 10}, image), QColor(0, 255, 0));
  // Without transformed hit tests the untransformed box answers.
  host.pumpWidget(tree(false));
  // Untransformed, the front box covers its full 200 × 100 layout rect, which includes (150, 10).
  EXPECT_EQ(front(host, {150, 10}), &host.renderBox(Finder::byKey(kFront)));
}

TEST(HitTest, OffstageAndIgnorePointerAreNotHit) {
  TestHost host({100, 100});
  host.pumpWidget(make<Stack>(
      {.children = {Positioned::fill(make<ColoredBox>({.color = Color(0xFF00FF00), .key = kBack})),
                    Positioned::fill(make<Offstage>({.child = make<ColoredBox>({.color = Color(0xFFFF0000)})})),
                    Positioned::fill(
                        make<IgnorePointer>({.child = make<ColoredBox>({.color = Color(0xFF0000FF)})}))}}));
  // Three full-size boxes overlap at (50, 50). The offstage one neither paints nor hits, and the
  // IgnorePointer one paints on top but is skipped by hit testing, so the back box is hit.
  EXPECT_EQ(front(host, {50, 50}), &host.renderBox(Finder::byKey(kBack)));
  // The ignored box still paints; the offstage one does not.
  EXPECT_EQ(host.pixelAt({50, 50}, host.render()), QColor(0, 0, 255));
}

}  // namespace
}  // namespace ui
