// Easing curves: maps of unit time t in [0, 1] to progress (0 at 0, 1 at 1,
// may overshoot in between). The named set under `Curves` is the standard one
// (cubic Béziers, elastic, bounce...); `curveByName` finds them by name.
// Next: animation_controller.h (drives them), tween.h (applies them).
#pragma once

#include "ui/animation/forward.h"
#include "ui/foundation/geometry.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

using CurveRef = std::shared_ptr<const Curve>;

class Curve {
 public:
  virtual ~Curve() = default;
  // Progress at `t`; t is clamped to [0, 1], and the ends map exactly to 0 and 1.
  double transform(double t) const;
  // `curve` at `t`, where a null curve is linear.
  static double apply(const CurveRef& curve, double t) { return curve ? curve->transform(t) : t; }
  // The curve mirrored in time and value: f'(t) = 1 - f(1 - t). Used for the
  // reverse leg of an animation so it retraces the same path.
  static CurveRef flipped(CurveRef curve);

 protected:
  // Called with 0 < t < 1.
  virtual double transformInternal(double t) const = 0;
};

class LinearCurve final : public Curve {
 protected:
  double transformInternal(double t) const override { return t; }
};

// A cubic Bézier from (0,0) to (1,1) with control points (a,b) and (c,d),
// the form CSS uses. x must be monotonic (a and c in [0, 1]).
class Cubic final : public Curve {
 public:
  Cubic(double a, double b, double c, double d) : a_(a), b_(b), c_(c), d_(d) {}
  double a() const { return a_; }
  double b() const { return b_; }
  double c() const { return c_; }
  double d() const { return d_; }

 protected:
  double transformInternal(double t) const override;

 private:
  double a_, b_, c_, d_;
};

// Two cubic Béziers joined at `midpoint`: the first from (0,0) with controls
// a1, b1; the second to (1,1) with controls a2, b2.
class ThreePointCubic final : public Curve {
 public:
  ThreePointCubic(Offset a1, Offset b1, Offset midpoint, Offset a2, Offset b2)
      : a1_(a1), b1_(b1), midpoint_(midpoint), a2_(a2), b2_(b2) {}

 protected:
  double transformInternal(double t) const override;

 private:
  Offset a1_, b1_, midpoint_, a2_, b2_;
};

// 0 before `begin`, 1 after `end`, `curve` stretched over the interval between.
class Interval final : public Curve {
 public:
  Interval(double begin, double end, CurveRef curve = nullptr) : begin_(begin), end_(end), curve_(std::move(curve)) {}

 protected:
  double transformInternal(double t) const override;

 private:
  double begin_, end_;
  CurveRef curve_;
};

// A step: 0 before `threshold`, 1 from it on.
class Threshold final : public Curve {
 public:
  explicit Threshold(double threshold) : threshold_(threshold) {}

 protected:
  double transformInternal(double t) const override { return t < threshold_ ? 0.0 : 1.0; }

 private:
  double threshold_;
};

// 1 - (1 - t)^(2 * factor): starts fast and slows down.
class DecelerateCurve final : public Curve {
 public:
  explicit DecelerateCurve(double factor = 1.0) : factor_(factor) {}

 protected:
  double transformInternal(double t) const override;

 private:
  double factor_;
};

// The `count` times repeating sawtooth t -> frac(t * count).
class SawTooth final : public Curve {
 public:
  explicit SawTooth(int count) : count_(count) {}

 protected:
  double transformInternal(double t) const override;

 private:
  int count_;
};

// `curve` mirrored in time and value: 1 - curve(1 - t).
class FlippedCurve final : public Curve {
 public:
  explicit FlippedCurve(CurveRef curve) : curve_(std::move(curve)) {}
  const CurveRef& curve() const { return curve_; }

 protected:
  double transformInternal(double t) const override { return 1.0 - curve_->transform(1.0 - t); }

 private:
  CurveRef curve_;
};

enum class ElasticMode { in, out, inOut };
// An oscillating curve that overshoots its end (out), its start (in) or both.
class ElasticCurve final : public Curve {
 public:
  explicit ElasticCurve(ElasticMode mode, double period = 0.4) : mode_(mode), period_(period) {}

 protected:
  double transformInternal(double t) const override;

 private:
  ElasticMode mode_;
  double period_;
};

enum class BounceMode { in, out, inOut };
// A curve that bounces like a dropped ball at its end (out), start (in) or both.
class BounceCurve final : public Curve {
 public:
  explicit BounceCurve(BounceMode mode) : mode_(mode) {}

 protected:
  double transformInternal(double t) const override;

 private:
  BounceMode mode_;
};

// The standard named curves. Constant-initialised before any static that is
// defined after this header in the same file, so name tables may use them.
namespace Curves {
inline const CurveRef linear = std::make_shared<const LinearCurve>();
inline const CurveRef decelerate = std::make_shared<const DecelerateCurve>();
inline const CurveRef fastLinearToSlowEaseIn = std::make_shared<const Cubic>(0.18, 1.0, 0.04, 1.0);
inline const CurveRef ease = std::make_shared<const Cubic>(0.25, 0.1, 0.25, 1.0);
inline const CurveRef easeIn = std::make_shared<const Cubic>(0.42, 0.0, 1.0, 1.0);
inline const CurveRef easeInToLinear = std::make_shared<const Cubic>(0.67, 0.03, 0.65, 0.09);
inline const CurveRef easeInSine = std::make_shared<const Cubic>(0.47, 0.0, 0.745, 0.715);
inline const CurveRef easeInQuad = std::make_shared<const Cubic>(0.55, 0.085, 0.68, 0.53);
inline const CurveRef easeInCubic = std::make_shared<const Cubic>(0.55, 0.055, 0.675, 0.19);
inline const CurveRef easeInQuart = std::make_shared<const Cubic>(0.895, 0.03, 0.685, 0.22);
inline const CurveRef easeInQuint = std::make_shared<const Cubic>(0.755, 0.05, 0.855, 0.06);
inline const CurveRef easeInExpo = std::make_shared<const Cubic>(0.95, 0.05, 0.795, 0.035);
inline const CurveRef easeInCirc = std::make_shared<const Cubic>(0.6, 0.04, 0.98, 0.335);
inline const CurveRef easeInBack = std::make_shared<const Cubic>(0.6, -0.28, 0.735, 0.045);
inline const CurveRef easeOut = std::make_shared<const Cubic>(0.0, 0.0, 0.58, 1.0);
inline const CurveRef linearToEaseOut = std::make_shared<const Cubic>(0.35, 0.91, 0.33, 0.97);
inline const CurveRef easeOutSine = std::make_shared<const Cubic>(0.39, 0.575, 0.565, 1.0);
inline const CurveRef easeOutQuad = std::make_shared<const Cubic>(0.25, 0.46, 0.45, 0.94);
inline const CurveRef easeOutCubic = std::make_shared<const Cubic>(0.215, 0.61, 0.355, 1.0);
inline const CurveRef easeOutQuart = std::make_shared<const Cubic>(0.165, 0.84, 0.44, 1.0);
inline const CurveRef easeOutQuint = std::make_shared<const Cubic>(0.23, 1.0, 0.32, 1.0);
inline const CurveRef easeOutExpo = std::make_shared<const Cubic>(0.19, 1.0, 0.22, 1.0);
inline const CurveRef easeOutCirc = std::make_shared<const Cubic>(0.075, 0.82, 0.165, 1.0);
inline const CurveRef easeOutBack = std::make_shared<const Cubic>(0.175, 0.885, 0.32, 1.275);
inline const CurveRef easeInOut = std::make_shared<const Cubic>(0.42, 0.0, 0.58, 1.0);
inline const CurveRef easeInOutSine = std::make_shared<const Cubic>(0.445, 0.05, 0.55, 0.95);
inline const CurveRef easeInOutQuad = std::make_shared<const Cubic>(0.455, 0.03, 0.515, 0.955);
inline const CurveRef easeInOutCubic = std::make_shared<const Cubic>(0.645, 0.045, 0.355, 1.0);
inline const CurveRef easeInOutCubicEmphasized = std::make_shared<const ThreePointCubic>(
    Offset{0.05, 0}, Offset{0.133333, 0.06}, Offset{0.166666, 0.4}, Offset{0.208333, 0.82}, Offset{0.25, 1});
inline const CurveRef easeInOutQuart = std::make_shared<const Cubic>(0.77, 0.0, 0.175, 1.0);
inline const CurveRef easeInOutQuint = std::make_shared<const Cubic>(0.86, 0.0, 0.07, 1.0);
inline const CurveRef easeInOutExpo = std::make_shared<const Cubic>(1.0, 0.0, 0.0, 1.0);
inline const CurveRef easeInOutCirc = std::make_shared<const Cubic>(0.785, 0.135, 0.15, 0.86);
inline const CurveRef easeInOutBack = std::make_shared<const Cubic>(0.68, -0.55, 0.265, 1.55);
inline const CurveRef fastOutSlowIn = std::make_shared<const Cubic>(0.4, 0.0, 0.2, 1.0);
inline const CurveRef slowMiddle = std::make_shared<const Cubic>(0.15, 0.85, 0.85, 0.15);
inline const CurveRef bounceIn = std::make_shared<const BounceCurve>(BounceMode::in);
inline const CurveRef bounceOut = std::make_shared<const BounceCurve>(BounceMode::out);
inline const CurveRef bounceInOut = std::make_shared<const BounceCurve>(BounceMode::inOut);
inline const CurveRef elasticIn = std::make_shared<const ElasticCurve>(ElasticMode::in);
inline const CurveRef elasticOut = std::make_shared<const ElasticCurve>(ElasticMode::out);
inline const CurveRef elasticInOut = std::make_shared<const ElasticCurve>(ElasticMode::inOut);
}  // namespace Curves

struct NamedCurve {
  std::string_view name;  // camelCase, as in `Curves`
  CurveRef curve;
};
// Every named curve of `Curves`, "linear" included.
const std::vector<NamedCurve>& namedCurves();
// The named curve whose name equals `name` ignoring letter case, or nullptr.
CurveRef curveByName(std::string_view name);

}  // namespace ui
