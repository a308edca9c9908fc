// Measuring paths: length per contour, position and tangent at a distance,
// extracting the piece between two distances (curves stay curves), and
// dashing. Reads the lines and cubics of a Path (path.h).
#pragma once

#include "ui/painting/path.h"

#include <vector>

namespace ui {

struct Tangent {
  QPointF position;
  QPointF vector;        // unit direction of travel
  double angle() const;  // radians, clockwise on screen from +x
};

// One contour of a path, measured.
class ContourMetric {
 public:
  double length() const { return length_; }
  bool isClosed() const { return closed_; }
  int index() const { return index_; }
  // Position and direction at `distance` (clamped into [0, length]).
  Tangent tangentForOffset(double distance) const;
  // The piece between start and end (clamped, end > start). Appended as a new
  // contour, or continuing the current one when startWithMoveTo is false.
  void extractPath(double start, double end, Path& into, bool startWithMoveTo = true) const;
  Path extractPath(double start, double end) const;

 private:
  friend class PathMetrics;
  struct Segment {
    bool cubic = false;
    QPointF p[4];
    double start = 0, length = 0;  // distance along the contour where it starts; its length
    std::vector<double> table;     // cumulative length at t = i / (table.size() - 1), cubics
    double tAt(double distanceInSegment) const;
  };
  int segmentAt(double distance) const;
  std::vector<Segment> segments_;
  double length_ = 0;
  bool closed_ = false;
  int index_ = 0;
};

// All contours of a path, in order. Contours of zero length are skipped, as
// they draw nothing.
class PathMetrics {
 public:
  explicit PathMetrics(const Path& path);
  const std::vector<ContourMetric>& contours() const { return contours_; }
  double totalLength() const;

 private:
  std::vector<ContourMetric> contours_;
};

enum class DashContinuation {
  restartEachContour,     // every contour starts at the pattern's phase
  continueAcrossContours  // the pattern runs on from where the last contour ended
};

struct DashOptions {
  double phase = 0;  // distance into the pattern at the start
  DashContinuation continuation = DashContinuation::restartEachContour;
};

// The dashes of `path`: intervals alternate dash and gap lengths, cycling
// (an odd count swaps dash and gap on each cycle). Returns the path unchanged
// when the pattern cannot dash (empty, a negative or non-finite entry, or a
// zero total), and stops after 100,000 dashes rather than hang.
Path dashPath(const Path& path, const std::vector<double>& intervals, DashOptions options = {});

}  // namespace ui
