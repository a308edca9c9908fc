/*
 * Paints the progress ring with QPainter inside a square whose minimum side is 36 plus the stroke
 * width. The state owns a repeating AnimationController only while the value is unset, rebuilding
 * on each tick. That controller's value is handed to paintCircularProgress as the phase. A
 * determinate value draws its arc clockwise from 12 o'clock, and the track fills the rest of the
 * circle, with a gap at each end.
 */
#include "ui/material/components/circular_progress_indicator.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/curves.h"
#include "ui/framework/view_services.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/custom_paint.h"
#include "ui/widgets/layout/constrained_box.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::material {
namespace {

constexpr double kMinSize = 36;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Any value outside the three cases falls back to a flat cap.
Qt::PenCapStyle capOf(StrokeCap cap) {
  switch (cap) {
    case StrokeCap::butt: return Qt::FlatCap;
    case StrokeCap::round: return Qt::RoundCap;
    case StrokeCap::square: return Qt::SquareCap;
  }
  return Qt::FlatCap;
}

// Angles in radians, clockwise from 12 o'clock.
void strokeArc(QPainter& painter, const QRectF& oval, double start, double sweep, Color color, double width,
               StrokeCap cap) {
  // Nothing is drawn for a non-positive sweep or a transparent colour.
  if (sweep <= 0 || color.isTransparent()) return;
  QPen pen(color.toQColor(), width);
  pen.setCapStyle(capOf(cap));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // Qt counts 1/16 degrees anticlockwise from 3 o'clock.
  const double startDeg = 90.0 - start * 180.0 / std::numbers::pi;
  // Example: start 0 gives 90 degrees, or 1440 in Qt units; a quarter sweep of pi/2 gives -1440,
  // negative so that Qt draws clockwise.
  painter.drawArc(oval, int(std::round(startDeg * 16)), int(std::round(-sweep * 180.0 / std::numbers::pi * 16)));
}

class CircularProgressState final : public State<CircularProgressIndicator> {
 public:
  void initState() override { syncAnimation(); }
  void didUpdateWidget(const CircularProgressIndicator&) override { syncAnimation(); }
  void dispose() override { controller_.reset(); }

  WidgetRef build(BuildContext& context) override {
    const auto& p = widget().props;
    const ProgressIndicatorStyle style = resolveCircularProgressStyle(Theme::of(context), p.style,
                                                                      p.value.has_value());
    const double phase = controller_ ? controller_->value() : 0;
    const std::optional<double> value = p.value;
    const double side = kMinSize + style.strokeWidth;
    return make<ConstrainedBox>({
        .constraints = {side, kInfinity, side, kInfinity},
        .child = make<CustomPaint>({
            .painter = [style, value,
                        phase](QPainter& painter,
                               Size size) { paintCircularProgress(painter, size, style, value, phase); },
        }),
    });
  }

 private:
  // A set value drops the controller and so stops the spinner. With no value, an existing
  // controller keeps running, so updating the widget does not reset the phase.
  void syncAnimation() {
    if (widget().props.value) {
      controller_.reset();
      return;
    }
    if (controller_) return;
    controller_ = std::make_unique<AnimationController>(
        *ViewServices::of(context()).tickers,
        AnimationController::Options{.duration = CircularProgressIndicator::kIndeterminatePeriod});
    controller_->addListener([this] { setState(); });
    controller_->repeat();
  }

  std::unique_ptr<AnimationController> controller_;
};

}  // namespace

void paintCircularProgress(QPainter& painter, Size size, const ProgressIndicatorStyle& s, std::optional<double> value,
                           double phase) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double inset = s.strokeWidth / 2;
  // Insetting by half the stroke keeps the whole stroke inside the painted size.
  const QRectF oval(inset, inset, size.width - s.strokeWidth, size.height - s.strokeWidth);
  const double radius = std::max(1.0, oval.width() / 2);
  // The gap between arc and track, as an angle; round caps reach further.
  const double capAngle = s.strokeCap == StrokeCap::butt ? 0 : s.strokeWidth / radius;
  const double gapAngle = s.trackGap / radius + capAngle;
  if (value) {
    const double sweep = std::clamp(*value, 0.0, 1.0) * kTwoPi;
    if (!s.trackColor.isTransparent()) {
      // With sweep 0 the track is the full circle from 12 o'clock. Otherwise it starts one gap
      // after the arc's end and stops one gap before 12 o'clock. Example: value 0.5 with gap 0.2
      // gives a track from pi+0.2 sweeping pi-0.4. Near 1 the sweep goes negative and strokeArc
      // skips it.
      const double trackStart = sweep > 0 ? sweep + gapAngle : 0;
      const double trackSweep = kTwoPi - trackStart - (sweep > 0 ? gapAngle : 0);
      strokeArc(painter, oval, trackStart, trackSweep, s.trackColor, s.strokeWidth, s.strokeCap);
    }
    strokeArc(painter, oval, 0, sweep, s.color, s.strokeWidth, s.strokeCap);
    return;
  }
  // Indeterminate: within each fifth of the period the head runs ahead in
  // the first half and the tail catches up in the second, while the whole
  // pattern turns.
  const double cycle = phase * 5;
  // Example: phase 0.3 gives cycle 1.5 and local 0.5, so head has reached 1 and tail 0. The arc
  // then spans its full three quarters of a turn, rotated by 0.75 turn for the steady spin plus
  // 0.75 turn for being in the second fifth.
  const double local = cycle - std::floor(cycle);
  const double head = Curve::apply(Curves::fastOutSlowIn, std::clamp(local * 2, 0.0, 1.0));
  const double tail = Curve::apply(Curves::fastOutSlowIn, std::clamp(local * 2 - 1, 0.0, 1.0));
  const double rotation = phase * kTwoPi * 2.5 + std::floor(cycle) * 0.75 * kTwoPi;
  const double start = rotation + tail * 0.75 * kTwoPi;
  // The 0.001 radian floor keeps a sliver drawn when head and tail meet, since strokeArc skips
  // non-positive sweeps.
  const double sweep = std::max(0.001, (head - tail) * 0.75 * kTwoPi);
  strokeArc(painter, oval, start, sweep, s.color, s.strokeWidth, s.strokeCap);
}

std::unique_ptr<StateBase> CircularProgressIndicator::createState() const {
  return std::make_unique<CircularProgressState>();
}

}  // namespace ui::material
