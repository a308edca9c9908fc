/*
 * Estimates pointer velocity. addPosition writes time-stamped positions into a fixed ring of
 * kHistorySize samples. getVelocityEstimate walks back from the newest sample, collecting those
 * inside the horizon that have no over-long gap between them. It then fits a quadratic in time to
 * x and to y separately by least squares, and the linear coefficient gives the velocity at the
 * newest sample. Velocity::clampMagnitude rescales a velocity's length while keeping its
 * direction.
 */
#include "ui/gestures/velocity.h"

#include <cmath>
#include <vector>

namespace ui {

Velocity Velocity::clampMagnitude(double minValue, double maxValue) const {
  // Example: (300, 400) has length 500, so with max 250 it becomes (150, 200). A zero velocity has
  // no direction and is returned unchanged.
  const double d = pixelsPerSecond.distance();
  if (d == 0) return *this;
  if (d > maxValue) return {pixelsPerSecond * (maxValue / d)};
  if (d < minValue) return {pixelsPerSecond * (minValue / d)};
  return *this;
}

void VelocityTracker::addPosition(Duration time, Offset position) {
  // The index advances before writing, so index_ always names the newest sample; once the ring is
  // full, the oldest is overwritten.
  index_ = (index_ + 1) % kHistorySize;
  samples_[index_] = {time, position, true};
}

namespace {

constexpr auto kHorizon = std::chrono::milliseconds(100);
constexpr auto kAssumePointerMoveStoppedAfter = std::chrono::milliseconds(40);
constexpr int kMinSampleSize = 3;

// Least-squares fit of a polynomial of `degree` to (x, y) with weights w.
// Returns the coefficients and the confidence (r^2), nothing when singular.
std::optional<std::pair<std::vector<double>, double>> fitPolynomial(const std::vector<double>& x,
                                                                    const std::vector<double>& y,
                                                                    const std::vector<double>& w, int degree) {
  const int m = int(x.size());
  const int n = degree + 1;
  // degree == m passes this check, but then the last of the n columns reduces to near zero in
  // Gram-Schmidt and the norm check rejects it.
  if (degree > m) return std::nullopt;
  // QR decomposition of the weighted Vandermonde matrix (Gram-Schmidt).
  std::vector<std::vector<double>> a(n, std::vector<double>(m));
  for (int h = 0; h < m; ++h) {
    // Column i holds w[h]·x[h]^i, the Vandermonde matrix with each row scaled by its weight.
    a[0][h] = w[h];
    for (int i = 1; i < n; ++i) a[i][h] = a[i - 1][h] * x[h];
  }
  std::vector<std::vector<double>> q(n, std::vector<double>(m));
  std::vector<std::vector<double>> r(n, std::vector<double>(n));
  // Gram-Schmidt makes the rows of q orthonormal, and r holds the projections that rebuild a from
  // them.
  for (int j = 0; j < n; ++j) {
    for (int h = 0; h < m; ++h) q[j][h] = a[j][h];
    for (int i = 0; i < j; ++i) {
      double dot = 0;
      for (int h = 0; h < m; ++h) dot += q[j][h] * q[i][h];
      for (int h = 0; h < m; ++h) q[j][h] -= dot * q[i][h];
    }
    double norm = 0;
    for (int h = 0; h < m; ++h) norm += q[j][h] * q[j][h];
    norm = std::sqrt(norm);
    if (norm < 1e-10) return std::nullopt;
    for (int h = 0; h < m; ++h) q[j][h] /= norm;
    for (int i = 0; i < n; ++i) {
      double dot = 0;
      for (int h = 0; h < m; ++h) dot += q[j][h] * a[i][h];
      // Entries below the diagonal are forced to zero so r is exactly upper triangular for the
      // back substitution.
      r[j][i] = i < j ? 0.0 : dot;
    }
  }
  std::vector<double> wy(m);
  for (int h = 0; h < m; ++h) wy[h] = y[h] * w[h];
  std::vector<double> coeff(n);
  // Back substitution solves r·coeff = q·(w·y), from the highest coefficient downwards.
  for (int i = n - 1; i >= 0; --i) {
    double dot = 0;
    for (int h = 0; h < m; ++h) dot += q[i][h] * wy[h];
    coeff[i] = dot;
    for (int j = n - 1; j > i; --j) coeff[i] -= r[i][j] * coeff[j];
    coeff[i] /= r[i][i];
  }
  double yMean = 0;
  for (int h = 0; h < m; ++h) yMean += y[h];
  yMean /= m;
  // r² compares the weighted residuals with the weighted spread around the plain mean of y. When y
  // barely varies (sumTot ≤ 1e-6), the fit counts as perfect.
  double sumErr = 0, sumTot = 0;
  for (int h = 0; h < m; ++h) {
    double term = 1, err = y[h] - coeff[0];
    for (int i = 1; i < n; ++i) {
      term *= x[h];
      err -= term * coeff[i];
    }
    sumErr += w[h] * w[h] * err * err;
    const double v = y[h] - yMean;
    sumTot += w[h] * w[h] * v * v;
  }
  return std::make_pair(coeff, sumTot <= 1e-6 ? 1.0 : 1.0 - sumErr / sumTot);
}

}  // namespace

std::optional<VelocityEstimate> VelocityTracker::getVelocityEstimate(std::optional<Duration> now) const {
  std::vector<double> xs, ys, ws, ts;
  int index = index_;
  const Sample& newest = samples_[index];
  if (!newest.valid) return std::nullopt;
  // Release events add no sample, so a swipe held still before the lift
  // would otherwise report the speed it had before it stopped.
  if (now && *now - newest.time > kAssumePointerMoveStoppedAfter) return VelocityEstimate{{}, 1.0, Duration{0}, {}};
  Sample previous = newest;
  Sample oldest = newest;
  int count = 0;
  do {
    const Sample& s = samples_[index];
    if (!s.valid) break;
    const Duration age = newest.time - s.time;
    const Duration delta = previous.time - s.time;
    previous = s;
    // Example: samples at 10, 60 and 70 ms, newest at 70. The gap from 60 back to 10 is 50 > 40,
    // so only 70 and 60 are used; two samples are below kMinSampleSize, so no fit is made.
    if (age > kHorizon || delta > kAssumePointerMoveStoppedAfter) break;
    oldest = s;
    xs.push_back(s.position.dx);
    ys.push_back(s.position.dy);
    ws.push_back(1.0);
    // Times are in milliseconds relative to the newest sample: the newest sits at 0 and older ones
    // are negative. The linear coefficient is therefore the slope at the newest sample in px/ms,
    // scaled by 1000 below.
    ts.push_back(-std::chrono::duration<double>(age).count() * 1000.0);
    // Steps back with wraparound; the loop visits at most kHistorySize samples.
    index = (index == 0 ? kHistorySize : index) - 1;
    ++count;
  } while (count < kHistorySize);

  if (count >= kMinSampleSize) {
    auto fx = fitPolynomial(ts, xs, ws, 2);
    auto fy = fitPolynomial(ts, ys, ws, 2);
    // Confidence is the product of the two r² values. A failed fit falls through to the zero
    // estimate below.
    if (fx && fy) {
      return VelocityEstimate{{fx->first[1] * 1000, fy->first[1] * 1000},
                              fx->second * fy->second,
                              newest.time - oldest.time,
                              newest.position - oldest.position};
    }
  }
  // Too few samples for a fit: no movement measurable.
  return VelocityEstimate{{}, 1.0, newest.time - oldest.time, newest.position - oldest.position};
}

Velocity VelocityTracker::getVelocity() const {
  // No `now` is passed, so the check for a pointer that stopped before release is skipped.
  const auto estimate = getVelocityEstimate();
  if (!estimate || estimate->pixelsPerSecond == Offset{}) return Velocity::zero();
  return {estimate->pixelsPerSecond};
}

}  // namespace ui
