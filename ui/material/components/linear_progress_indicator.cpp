/*
 * Draws a linear progress bar and animates it while the amount is unknown. LinearProgressState
 * owns an AnimationController only while props.value is empty and rebuilds on each tick. It hands
 * the resolved style, value, phase and text direction to paintLinearProgress through a
 * CustomPaint. The painter fills the track and indicator as rounded bars mirrored for
 * right-to-left text, adding the stop dot for a known value or two eased segments for an unknown
 * one.
 */
#include "ui/material/components/linear_progress_indicator.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/curves.h"
#include "ui/framework/view_services.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/custom_paint.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/scopes/directionality.h"

#include <QPainter>

#include <algorithm>

namespace ui::material {
namespace {

// The two sweeping segments of the indeterminate bar: each moves its head
// and tail on an eased interval of the 1.8 s period.
struct Segment {
  double headStart, headEnd, tailStart, tailEnd;
};
// Times are milliseconds over the 1800 ms period. The first segment's head moves over 0-750 and
// its tail over 333-1083; the second's head moves over 1000-1567 and its tail over 1267-1800.
constexpr Segment kSegments[] = {
    {0.0, 750.0 / 1800, 333.0 / 1800, (333.0 + 750) / 1800},
    {1000.0 / 1800, (1000.0 + 567) / 1800, 1267.0 / 1800, (1267.0 + 533) / 1800},
};

// Maps t onto [begin, end], clamps it to 0..1 and eases it: at t = 0.2 with begin 0 and end about
// 0.4167, the raw fraction is 0.48 before easing.
double interval(double t, double begin, double end) {
  return Curve::apply(Curves::fastOutSlowIn, std::clamp((t - begin) / (end - begin), 0.0, 1.0));
}

void fillBar(QPainter& painter, double left, double right, double height, const BorderRadius& radius, Color color,
             double width, TextDirection direction) {
  // Empty or inverted spans and transparent colours draw nothing.
  if (right <= left || color.isTransparent()) return;
  // Mirrors the span: in a 100-wide bar, 0..30 becomes 70..100.
  if (direction == TextDirection::rtl) {
    const double l = width - right;
    right = width - left;
    left = l;
  }
  painter.fillPath(radius.toRRect(Rect::fromLTRB(left, 0, right, height)).toPath(), color.toQColor());
}

class LinearProgressState final : public State<LinearProgressIndicator> {
 public:
  void initState() override { syncAnimation(); }
  void didUpdateWidget(const LinearProgressIndicator&) override { syncAnimation(); }
  void dispose() override { controller_.reset(); }

  WidgetRef build(BuildContext& context) override {
    const auto& p = widget().props;
    const ProgressIndicatorStyle style = resolveLinearProgressStyle(Theme::of(context), p.style);
    const TextDirection direction = Directionality::maybeOf(context).value_or(TextDirection::ltr);
    // Without a controller (a known value), the phase is unused and stays 0.
    const double phase = controller_ ? controller_->value() : 0;
    const std::optional<double> value = p.value;
    return make<ConstrainedBox>({
        .constraints = {0, kInfinity, style.minHeight, kInfinity},
        .child = make<CustomPaint>({
            .painter = [style, value, phase,
                        direction](QPainter& painter,
                                   Size size) { paintLinearProgress(painter, size, style, value, phase, direction); },
            .size = {kInfinity, style.minHeight},
        }),
    });
  }

 private:
  // Only an unknown amount animates.
  void syncAnimation() {
    if (widget().props.value) {
      // A known value drops any running sweep.
      controller_.reset();
      return;
    }
    // An existing controller is kept, so a rebuild with another unknown value doesn't restart the
    // sweep.
    if (controller_) return;
    controller_ = std::make_unique<AnimationController>(
        *ViewServices::of(context()).tickers,
        AnimationController::Options{.duration = LinearProgressIndicator::kIndeterminatePeriod});
    // Each tick rebuilds the state so the painter gets the new phase.
    controller_->addListener([this] { setState(); });
    controller_->repeat();
  }

  std::unique_ptr<AnimationController> controller_;
};

}  // namespace

void paintLinearProgress(QPainter& painter, Size size, const ProgressIndicatorStyle& s, std::optional<double> value,
                         double phase, TextDirection direction) {
  const double w = size.width, h = size.height;
  painter.setRenderHint(QPainter::Antialiasing);
  if (value) {
    const double v = std::clamp(*value, 0.0, 1.0);
    const double end = v * w;
    // The track starts a gap after the indicator (no gap while nothing shows).
    const double trackStart = v > 0 ? std::min(w, end + s.trackGap) : 0;
    fillBar(painter, trackStart, w, h, s.borderRadius, s.trackColor, w, direction);
    fillBar(painter, 0, end, h, s.borderRadius, s.color, w, direction);
    // The stop dot marks where the track ends.
    if (s.stopIndicatorRadius > 0 && !s.year2023) {
      const double r = std::min(s.stopIndicatorRadius, h / 2);
      // The dot sits h/2 in from the bar's far end, which for right-to-left text is the left.
      const double cx = direction == TextDirection::rtl ? h / 2 : w - h / 2;
      painter.setPen(Qt::NoPen);
      painter.setBrush(s.stopIndicatorColor.toQColor());
      painter.drawEllipse(QPointF(cx, h / 2), r, r);
    }
    return;
  }
  // Indeterminate: the track fills the gaps between the two segments.
  double covered[2][2];
  for (int i = 0; i < 2; ++i) {
    // covered[i] holds the segment's tail and head in pixels; the tail's later interval makes the
    // segment grow and then shrink.
    covered[i][0] = interval(phase, kSegments[i].tailStart, kSegments[i].tailEnd) * w;
    covered[i][1] = interval(phase, kSegments[i].headStart, kSegments[i].headEnd) * w;
  }
  double cursor = 0;
  for (int i : {1, 0}) {  // the later segment is nearer the start
    // A segment not yet started or fully passed has head <= tail and is skipped, leaving its span
    // to the track.
    if (covered[i][1] <= covered[i][0]) continue;
    // Track runs up to the segment's tail, less a gap unless both the cursor and the tail are at
    // the very start.
    fillBar(painter, cursor, covered[i][0] - (cursor > 0 || covered[i][0] > 0 ? s.trackGap : 0), h, s.borderRadius,
            s.trackColor, w, direction);
    fillBar(painter, covered[i][0], covered[i][1], h, s.borderRadius, s.color, w, direction);
    // The next track span begins a gap past this segment's head.
    cursor = covered[i][1] + s.trackGap;
  }
  // Whatever lies past the last drawn segment is track.
  fillBar(painter, cursor, w, h, s.borderRadius, s.trackColor, w, direction);
}

std::unique_ptr<StateBase> LinearProgressIndicator::createState() const {
  return std::make_unique<LinearProgressState>();
}

}  // namespace ui::material
