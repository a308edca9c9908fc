/*
 * Measures a Path's Qt elements per contour and answers distance queries against those
 * measurements. The constructor walks the elements once: each move ends the contour being built, a
 * line becomes a straight segment, and a cubic (three Qt elements) gets a table of cumulative
 * chord lengths at evenly spaced t; zero-length segments and contours are dropped. A query finds
 * its segment by binary search over segment start distances, then turns the remaining distance
 * into t through the table; tangentForOffset evaluates there, and extractPath cuts segments with
 * de Casteljau. dashPath steps a cursor through the interval pattern and extracts each dash this
 * way.
 */
#include "ui/painting/path_metrics.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Bernstein form of the cubic with control points p[0]..p[3].
QPointF cubicPoint(const QPointF* p, double t) {
  const double u = 1 - t;
  return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

QPointF cubicDerivative(const QPointF* p, double t) {
  const double u = 1 - t;
  return 3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
}

double dist(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The part of a cubic between t0 and t1 (de Casteljau, twice).
void splitCubic(const QPointF* p, double t0, double t1, QPointF* out) {
  // The first split keeps the part from t0 on; t1 is then remapped into that part's parameter,
  // e.g. t0 = 0.5, t1 = 0.75 gives t = 0.5. With t0 at 1 the part is a single point and t stays 0.
  auto lerp = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
  // Right part from t0.
  QPointF a = lerp(p[0], p[1], t0), b = lerp(p[1], p[2], t0), c = lerp(p[2], p[3], t0);
  QPointF d = lerp(a, b, t0), e = lerp(b, c, t0), f = lerp(d, e, t0);
  QPointF r[4] = {f, e, c, p[3]};
  // Left part of that up to the remapped t1.
  const double t = t0 < 1 ? (t1 - t0) / (1 - t0) : 0;
  a = lerp(r[0], r[1], t), b = lerp(r[1], r[2], t), c = lerp(r[2], r[3], t);
  d = lerp(a, b, t), e = lerp(b, c, t);
  out[0] = r[0];
  out[1] = a;
  out[2] = d;
  out[3] = lerp(d, e, t);
}

QPointF unit(QPointF v) {
  const double l = std::hypot(v.x(), v.y());
  // A zero vector gives (1, 0), so a tangent always has a direction.
  return l > 0 ? v / l : QPointF(1, 0);
}

}  // namespace

double Tangent::angle() const { return std::atan2(vector.y(), vector.x()); }

double ContourMetric::Segment::tAt(double d) const {
  // A line maps distance to t in proportion; a zero-length line gives 0.
  if (!cubic) return length > 0 ? std::clamp(d / length, 0.0, 1.0) : 0;
  const int n = int(table.size()) - 1;
  const auto it = std::lower_bound(table.begin(), table.end(), d);
  // lower_bound finds the first sample at or past d; t is interpolated between it and the one
  // before. For example, with n = 16 and d halfway between table[3] and table[4], t = 3.5 / 16.
  const int i = std::clamp(int(it - table.begin()), 1, n);
  const double a = table[i - 1], b = table[i];
  const double f = b > a ? std::clamp((d - a) / (b - a), 0.0, 1.0) : 0;
  return (i - 1 + f) / n;
}

int ContourMetric::segmentAt(double distance) const {
  // The last segment starting at or before the distance.
  int lo = 0, hi = int(segments_.size()) - 1;
  while (lo < hi) {
    // Rounding mid up lets lo = mid always make progress. A distance before the first start, or an
    // empty list, yields 0, so callers check for no segments first.
    const int mid = (lo + hi + 1) / 2;
    if (segments_[mid].start <= distance) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

Tangent ContourMetric::tangentForOffset(double distance) const {
  if (segments_.empty()) return {};
  distance = std::clamp(distance, 0.0, length_);
  const Segment& s = segments_[segmentAt(distance)];
  const double t = s.tAt(distance - s.start);
  if (!s.cubic) return {s.p[0] + (s.p[1] - s.p[0]) * t, unit(s.p[1] - s.p[0])};
  QPointF d = cubicDerivative(s.p, t);
  // At t = 0 or 1 the derivative vanishes when a control point coincides with that end point; the
  // chord then gives the direction instead.
  if (std::hypot(d.x(), d.y()) < 1e-9) d = s.p[3] - s.p[0];  // cusp at a control point
  return {cubicPoint(s.p, t), unit(d)};
}

void ContourMetric::extractPath(double start, double end, Path& into, bool startWithMoveTo) const {
  start = std::max(0.0, start);
  end = std::min(length_, end);
  // A reversed, empty or NaN range (the comparison fails) adds nothing.
  if (!(end > start) || segments_.empty()) return;
  QPainterPath piece;
  const int first = segmentAt(start), last = segmentAt(end);
  for (int i = first; i <= last; ++i) {
    const Segment& s = segments_[i];
    const double t0 = i == first ? s.tAt(start - s.start) : 0;
    const double t1 = i == last ? s.tAt(end - s.start) : 1;
    // Skips a segment the range only touches at its t = 0, as when `end` equals that segment's
    // start; a range inside one segment is always kept.
    if (t1 <= t0 && !(i == first && i == last)) continue;
    QPointF q[4];
    if (s.cubic) {
      splitCubic(s.p, t0, t1, q);
    } else {
      q[0] = s.p[0] + (s.p[1] - s.p[0]) * t0;
      q[3] = s.p[0] + (s.p[1] - s.p[0]) * t1;
    }
    // Only the first kept segment opens with a move; the later ones continue from it, since
    // consecutive segments share end points.
    if (piece.elementCount() == 0) piece.moveTo(q[0]);
    if (s.cubic) piece.cubicTo(q[1], q[2], q[3]);
    else piece.lineTo(q[3]);
  }
  if (piece.elementCount() != 0) into.appendPiece(piece, !startWithMoveTo);
}

Path ContourMetric::extractPath(double start, double end) const {
  Path p;
  extractPath(start, end, p, true);
  return p;
}

PathMetrics::PathMetrics(const Path& path) {
  const QPainterPath& q = path.qt();
  ContourMetric current;
  QPointF startPoint, at;
  int contourIndex = 0;
  // A contour is closed when its last point lies within 1e-9 of its first; the index counts only
  // contours that were kept.
  auto finish = [&] {
    if (current.length_ > 0) {
      const QPointF end = current.segments_.back().cubic ? current.segments_.back().p[3]
                                                         : current.segments_.back().p[1];
      current.closed_ = dist(end, startPoint) < 1e-9;
      current.index_ = contourIndex++;
      contours_.push_back(std::move(current));
    }
    current = ContourMetric();
  };
  for (int i = 0; i < q.elementCount(); ++i) {
    const QPainterPath::Element e = q.elementAt(i);
    if (e.type == QPainterPath::MoveToElement) {
      finish();
      startPoint = at = QPointF(e.x, e.y);
      continue;
    }
    ContourMetric::Segment s;
    s.start = current.length_;
    if (e.type == QPainterPath::LineToElement) {
      s.p[0] = at;
      s.p[1] = QPointF(e.x, e.y);
      s.length = dist(s.p[0], s.p[1]);
      at = s.p[1];
    } else if (e.type == QPainterPath::CurveToElement && i + 2 < q.elementCount()) {
      s.cubic = true;
      s.p[0] = at;
      s.p[1] = QPointF(e.x, e.y);
      s.p[2] = QPointF(q.elementAt(i + 1).x, q.elementAt(i + 1).y);
      s.p[3] = QPointF(q.elementAt(i + 2).x, q.elementAt(i + 2).y);
      i += 2;
      // Sample densely enough that the polyline length is within ~1e-5 of
      // the arc length for the sizes we draw; the control polygon bounds it.
      const double hull = dist(s.p[0], s.p[1]) + dist(s.p[1], s.p[2]) + dist(s.p[2], s.p[3]);
      // For example, a control polygon of length 100 gives 50 samples, 10 gives the minimum 16,
      // and 1000 gives the maximum 256.
      const int n = std::clamp(int(hull / 2), 16, 256);
      s.table.resize(n + 1);
      QPointF prev = s.p[0];
      for (int k = 1; k <= n; ++k) {
        const QPointF pt = cubicPoint(s.p, double(k) / n);
        s.table[k] = s.table[k - 1] + dist(prev, pt);
        prev = pt;
      }
      s.length = s.table[n];
      at = s.p[3];
    } else {
      continue;
    }
    // A zero-length segment is dropped, but the current point has already moved to its end.
    if (s.length <= 0) continue;
    current.length_ += s.length;
    current.segments_.push_back(std::move(s));
  }
  finish();
}

double PathMetrics::totalLength() const {
  double sum = 0;
  for (const auto& c : contours_) sum += c.length();
  return sum;
}

Path dashPath(const Path& path, const std::vector<double>& intervals, DashOptions options) {
  double total = 0;
  for (double v : intervals) {
    // A negative, NaN or infinite interval makes the whole pattern unusable, and the path comes
    // back undashed.
    if (!(v >= 0) || !std::isfinite(v)) return path;
    total += v;
  }
  if (intervals.empty() || !(total > 0) || !std::isfinite(options.phase)) return path;

  // Position in the pattern: which interval, how far into it, dash or gap.
  struct Cursor {
    size_t index = 0;
    double used = 0;
    bool dash = true;
  };
  const size_t n = intervals.size();
  auto startCursor = [&] {
    Cursor c;
    // An odd count alternates dash and gap over two cycles.
    const double cycle = n % 2 ? 2 * total : total;
    double phase = std::fmod(options.phase, cycle);
    // fmod keeps the sign, so a phase of -5 with a cycle of 20 becomes 15.
    if (phase < 0) phase += cycle;
    // A phase landing exactly on an interval's end moves on to the next interval, and zero-length
    // intervals are stepped over; a positive total ensures the loop ends.
    while (phase > 0) {
      const double left = intervals[c.index] - c.used;
      if (phase < left) {
        c.used += phase;
        break;
      }
      phase -= left;
      c.used = 0;
      c.index = (c.index + 1) % n;
      c.dash = !c.dash;
    }
    return c;
  };

  Path out;
  long dashes = 0;
  constexpr long kMaxDashes = 100'000;
  Cursor cursor = startCursor();
  const PathMetrics metrics(path);
  for (const ContourMetric& contour : metrics.contours()) {
    // Under continueAcrossContours the cursor keeps its state from the previous contour.
    if (options.continuation == DashContinuation::restartEachContour) cursor = startCursor();
    double d = 0;
    while (d < contour.length() && dashes < kMaxDashes) {
      const double left = intervals[cursor.index] - cursor.used;
      // Each step finishes either the current interval or the contour, so a dash cut by a
      // contour's end resumes in the next contour only when the pattern continues.
      const double step = std::min(left, contour.length() - d);
      if (cursor.dash && step > 0) {
        // Each dash is added as its own contour.
        contour.extractPath(d, d + step, out, true);
        ++dashes;
      }
      d += step;
      cursor.used += step;
      // The tolerance keeps a rounding leftover from turning into an extra sliver of dash or gap.
      if (intervals[cursor.index] - cursor.used <= 1e-9) {
        cursor.used = 0;
        cursor.index = (cursor.index + 1) % n;
        cursor.dash = !cursor.dash;
      }
    }
  }
  return out;
}

}  // namespace ui
