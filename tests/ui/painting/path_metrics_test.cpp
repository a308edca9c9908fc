/*
 * Measures path contours with PathMetrics and checks the results against closed-form geometry:
 * lengths of lines, arcs, conics and rounded rects, tangents along a circle, and extracted
 * sub-paths. It also checks dashPath's dash lengths, counts, phase, cross-contour continuation and
 * refusal of unusable patterns, and a few Path rules: conic weights, dropping non-finite points,
 * and fill type. The contourLengths helper turns any path into one length per contour, and most
 * assertions compare against that. firstContour copies a contour so it outlives its temporary
 * PathMetrics.
 */
#include "ui/painting/path_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace ui {
namespace {

constexpr double kPi = std::numbers::pi;

// Lengths come in the order PathMetrics lists the contours; a path with no contours gives an empty
// vector.
std::vector<double> contourLengths(const Path& path) {
  std::vector<double> out;
  const PathMetrics metrics(path);
  for (const auto& c : metrics.contours()) out.push_back(c.length());
  return out;
}

// A copy: the metrics object it came from is a temporary.
ContourMetric firstContour(const Path& p) { return PathMetrics(p).contours().at(0); }

// Each builder makes exactly one contour whose length has a closed form; curves are approximated,
// so the tolerance is relative.
TEST(PathMetrics, LengthsOfTheBasicShapes) {
  struct Case {
    const char* name;
    std::function<void(Path&)> build;
    double length;
  };
  const Case cases[] = {
      {"line",
       [](Path& p) {
         p.moveTo({0, 0});
         p.lineTo({30, 40});
       },
       50},
      {"rect",
       [](Path& p) {
         // Perimeter of a 100 × 50 rectangle: 2 × (100 + 50) = 300.
         p.addRect({10, 10, 100, 50});
       },
       300},
      {"circle",
       [](Path& p) {
         p.addOval({0, 0, 100, 100});
       },
       100 * kPi},
      {"quarter arc",
       [](Path& p) {
         // A quarter of a circle of radius 40: 2π × 40 / 4 = 20π.
         p.addArc({0, 0, 80, 80}, 0, kPi / 2);
       },
       20 * kPi},
      {"quarter circle conic",
       [](Path& p) {
         p.moveTo({50, 0});
         // A weight of √0.5 makes the conic an exact quarter circle of radius 50: 25π.
         p.conicTo({50, 50}, {0, 50}, std::sqrt(0.5));
       },
       25 * kPi},
      {"conic of weight 0 is the chord",
       [](Path& p) {
         p.moveTo({0, 0});
         // With weight 0 the control point has no pull, leaving the chord from (0,0) to (60,0).
         p.conicTo({50, 50}, {60, 0}, 0);
       },
       60},
      {"semicircle arc to point",
       [](Path& p) {
         p.moveTo({0, 0});
         p.arcToPoint({100, 0}, {50, 50}, 0, false, true);
       },
       50 * kPi},
      {"radius too small is scaled up",
       [](Path& p) {
         p.moveTo({0, 0});
         // A radius of 10 cannot span a 100-wide gap, so it grows to 50 and gives the same
         // semicircle, 50π.
         p.arcToPoint({100, 0}, {10, 10}, 0, false, true);
       },
       50 * kPi},
      {"radii too large for the box make a circle",
       [](Path& p) {
         // Radii of 200 on a 100 box are reduced until the rect becomes a circle of diameter 100.
         p.addRoundedRect({0, 0, 100, 100}, CornerRadii::all(200));
       },
       100 * kPi},
      {"per-corner radii",
       [](Path& p) {
         // Each rounded corner of radius r removes 2r of straight edge and adds a quarter circle
         // πr/2; the two square corners change nothing.
         p.addRoundedRect({0, 0, 100, 60}, {{10, 10}, {0, 0}, {20, 20}, {0, 0}});
       },
       320 - 2 * 10 - 2 * 20 + (10 + 20) * kPi / 2},
  };
  for (const Case& c : cases) {
    Path p;
    c.build(p);
    const auto lengths = contourLengths(p);
    ASSERT_EQ(lengths.size(), 1u) << c.name;
    // The tolerance scales with the expected length, so short and long shapes are held to the same
    // relative error.
    EXPECT_NEAR(lengths[0], c.length, c.length * 2e-4) << c.name;
  }
}

// midpointY returns the y half-way along the arc and the arc's length. With radius 100 the centre
// sits about 86.6 off the chord. The small arc spans 60 degrees, about 104.7 long; the large one
// spans 300 degrees, about 523.6 long, and its midpoint is near y = −186.6.
TEST(PathMetrics, ArcToPointTakesTheRequestedSideAndSize) {
  // From (0,0) to (100,0) with radius 50: clockwise on screen bulges up
  // (negative y), counter-clockwise down; a large arc with a bigger radius is
  // the long way round.
  auto midpointY = [](bool large, bool clockwise, double r) {
    Path p;
    p.moveTo({0, 0});
    p.arcToPoint({100, 0}, {r, r}, 0, large, clockwise);
    const ContourMetric c = firstContour(p);
    // Whatever the radius, the arc must end exactly at the requested point.
    EXPECT_NEAR(p.currentPoint().x(), 100, 1e-9);
    return std::pair(c.tangentForOffset(c.length() / 2).position.y(), c.length());
  };
  EXPECT_NEAR(midpointY(false, true, 50).first, -50, 0.05);
  EXPECT_NEAR(midpointY(false, false, 50).first, 50, 0.05);
  const auto small = midpointY(false, true, 100), large = midpointY(true, true, 100);
  EXPECT_GT(large.second, 2 * small.second);
  EXPECT_LT(large.first, -100) << "the long way round goes past the centre";
  // A zero radius is a straight line.
  EXPECT_NEAR(midpointY(false, true, 0).second, 100, 1e-9);
}

// Offset length × q / 4 is angle q × 90 degrees on this radius-50 circle. The position is 50 (cos,
// sin) and the unit tangent is (−sin, cos). q = 0.5 probes 45 degrees, part-way through a curve
// segment.
TEST(PathMetrics, TangentsAlongACircle) {
  Path p;
  p.addOval({-50, -50, 100, 100});  // starts at (50, 0), runs clockwise on screen
  const ContourMetric c = firstContour(p);
  EXPECT_TRUE(c.isClosed());
  for (double quarter : {0.0, 1.0, 2.0, 3.0, 0.5}) {
    const double angle = quarter * kPi / 2;
    const Tangent t = c.tangentForOffset(c.length() * quarter / 4);
    EXPECT_NEAR(t.position.x(), 50 * std::cos(angle), 0.02) << quarter;
    EXPECT_NEAR(t.position.y(), 50 * std::sin(angle), 0.02) << quarter;
    EXPECT_NEAR(t.vector.x(), -std::sin(angle), 1e-3) << quarter;
    EXPECT_NEAR(t.vector.y(), std::cos(angle), 1e-3) << quarter;
  }
  // Offsets past either end clamp to the ends.
  EXPECT_NEAR(c.tangentForOffset(-10).position.x(), 50, 1e-9);
}

// The contour is a 100 line, a cubic loop and a 100 line back. The pairs cross segment joins
// (90..180) and run past the ends (−5..20, expected 20 long via the min/max clamp).
TEST(PathMetrics, ExtractedPiecesHaveTheRequestedLengthAndEnds) {
  Path p;
  p.moveTo({0, 0});
  p.lineTo({100, 0});
  p.cubicTo({150, 0}, {150, 100}, {100, 100});
  p.lineTo({0, 100});
  const ContourMetric c = firstContour(p);
  for (auto [from, to] : {std::pair(10.0, 60.0), std::pair(90.0, 180.0), std::pair(120.0, 130.0),
                          std::pair(0.0, c.length()), std::pair(-5.0, 20.0)}) {
    const Path piece = c.extractPath(from, to);
    const auto lengths = contourLengths(piece);
    ASSERT_EQ(lengths.size(), 1u) << from;
    const double want = std::min(to, c.length()) - std::max(from, 0.0);
    EXPECT_NEAR(lengths[0], want, 0.05) << from << ".." << to;
    // A piece must start where the contour's tangent at `from` lies; for −5 that relies on the
    // clamp to 0.
    const QPointF start = c.tangentForOffset(from).position;
    EXPECT_NEAR(piece.qt().elementAt(0).x, start.x(), 0.05);
    EXPECT_NEAR(piece.qt().elementAt(0).y, start.y(), 0.05);
  }
  // Empty and reversed ranges give an empty path.
  EXPECT_TRUE(c.extractPath(50, 50).isEmpty());
  EXPECT_TRUE(c.extractPath(60, 10).isEmpty());
}

// Worked on the 300-long rectangle with pattern {10, 5}, period 15: 300 / 15 gives 20 dashes.
// Phase 4 leaves a first dash of 6 and ends with a partial one, 21 in all. Phase 12 starts 3 into
// the last 3 of a gap, giving 20. An odd pattern {10, 5, 20} alternates on and off across two
// cycles, so the dashes are 10, 20, 5. Zero gaps leave 10 separate 30-long dashes.
TEST(PathMetrics, DashesHaveTheirIntervalLengths) {
  struct Case {
    const char* name;
    std::vector<double> intervals;
    double phase;
    std::vector<double> firstDashes;
    size_t count;
  };
  // A 300-long rectangle; dashes cross the corners as one piece.
  const Case cases[] = {
      {"even", {10, 5}, 0, {10, 10, 10}, 20},
      {"phase inside a dash", {10, 5}, 4, {6, 10, 10}, 21},
      {"phase inside a gap", {10, 5}, 12, {10, 10, 10}, 20},
      {"three intervals swap roles each cycle", {10, 5, 20}, 0, {10, 20, 5}, 0},
      {"zero-length gaps join dashes", {30, 0}, 0, {30, 30, 30}, 10},
  };
  for (const Case& c : cases) {
    Path rect;
    rect.addRect({0, 0, 100, 50});
    const Path dashed = dashPath(rect, c.intervals, {.phase = c.phase});
    const auto lengths = contourLengths(dashed);
    ASSERT_GE(lengths.size(), c.firstDashes.size()) << c.name;
    for (size_t i = 0; i < c.firstDashes.size(); ++i)
      EXPECT_NEAR(lengths[i], c.firstDashes[i], 1e-6) << c.name << " dash " << i;
    // A count of 0 means the row does not check the total.
    if (c.count) {
      EXPECT_EQ(lengths.size(), c.count) << c.name;
    }
  }
}

// Two separate 25-long lines, each its own contour.
TEST(PathMetrics, DashPatternAcrossContours) {
  Path two;
  two.moveTo({0, 0});
  two.lineTo({25, 0});
  two.moveTo({0, 10});
  two.lineTo({25, 10});
  // Restarting: each 25-long line gets dashes 10, 10 and 5 would be gap -> 10, 10.
  auto restart = contourLengths(dashPath(two, {10, 5}));
  // Each line restarts the pattern: dash 0..10, gap, dash 15..25.
  EXPECT_EQ(restart, (std::vector<double>{10, 10, 10, 10}));
  // Continuing: the first line ends exactly at the end of a dash, so the
  // second starts with a gap: gap 0..5, dash 5..15, gap, dash 20..25 (cut).
  auto cont = contourLengths(dashPath(two, {10, 5}, {.continuation = DashContinuation::continueAcrossContours}));
  // With the pattern continued across contours, the second line's pieces are 10 and a cut 5.
  EXPECT_EQ(cont, (std::vector<double>{10, 10, 10, 5}));
}

// Empty, all-zero, negative, NaN and infinite patterns each return the input path unchanged.
TEST(PathMetrics, UnusablePatternsLeaveThePathAlone) {
  Path line;
  line.moveTo({0, 0});
  line.lineTo({100, 0});
  for (const std::vector<double>& bad : {std::vector<double>{}, {0, 0}, {5, -1}, {std::nan(""), 2}, {INFINITY, 1}}) {
    EXPECT_EQ(dashPath(line, bad).qt(), line.qt());
  }
  // A pattern far finer than the path stops rather than hanging.
  Path longLine;
  longLine.moveTo({0, 0});
  longLine.lineTo({1e9, 0});
  const auto pieces = contourLengths(dashPath(longLine, {1e-3, 1e-3}));
  // Without a cap, a 1e9 line at period 2e-3 would yield 5e8 dashes; the output must stay at or
  // below 100000.
  EXPECT_LE(pieces.size(), 100'000u);
}

// A conic of weight 1 must produce the same Qt elements as a quadratic.
TEST(Path, ConicWeightOneIsAQuadraticAndBadInputIsIgnored) {
  Path conic, quad;
  conic.moveTo({0, 0});
  conic.conicTo({50, 100}, {100, 0}, 1.0);
  quad.moveTo({0, 0});
  quad.quadraticBezierTo({50, 100}, {100, 0});
  EXPECT_EQ(conic.qt(), quad.qt());

  // Heavier weights pull the curve towards the control point.
  auto peak = [](double w) {
    Path p;
    p.moveTo({0, 0});
    p.conicTo({50, 100}, {100, 0}, w);
    const ContourMetric c = firstContour(p);
    // The curve is symmetric about x = 50, so half its arc length is its apex, where t = 1/2.
    return c.tangentForOffset(c.length() / 2).position.y();
  };
  // At t = 1/2 a conic is at (P0 + 2w P1 + P2) / (2 + 2w): y = 100 w / (1 + w).
  for (double w : {0.5, 2.0, 10.0}) EXPECT_NEAR(peak(w), 100 * w / (1 + w), 0.05) << w;

  Path p;
  p.moveTo({0, 0});
  p.lineTo({NAN, 3});
  p.cubicTo({1, 1}, {INFINITY, 2}, {3, 3});
  // The NaN line and the infinite cubic are dropped, leaving only the moveTo.
  EXPECT_EQ(p.qt().elementCount(), 1);
  p.lineTo({10, 0});
  // The later line still starts from (0,0), making one 10-long contour.
  EXPECT_EQ(contourLengths(p), std::vector<double>{10});
}

// The inner oval sits inside the outer one; under nonZero the centre is filled, while evenOdd
// leaves a hole there and keeps the ring.
TEST(Path, FillTypeAndOffsetSubPaths) {
  Path ring;
  ring.addOval({0, 0, 100, 100});
  ring.addOval({25, 25, 50, 50});
  EXPECT_EQ(ring.fillType(), PathFillType::nonZero);
  EXPECT_TRUE(ring.contains({50, 50}));
  ring.setFillType(PathFillType::evenOdd);
  EXPECT_FALSE(ring.contains({50, 50}));
  EXPECT_TRUE(ring.contains({10, 50}));

  Path outer;
  // The ring is shifted by 200, so (210, 50) is the ring point (10, 50).
  outer.addPath(ring, {200, 0});
  EXPECT_TRUE(outer.contains({210, 50}));
  EXPECT_EQ(outer.fillType(), PathFillType::nonZero) << "adding keeps the receiver's fill type";
}

}  // namespace
}  // namespace ui
