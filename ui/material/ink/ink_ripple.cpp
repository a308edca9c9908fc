/*
 * Animates a splash with three controllers: radius_ grows the circle, fadeIn_ raises its alpha,
 * and fadeOut_ lowers it. Construction starts the unconfirmed growth and the fade-in. confirm()
 * regrows with the confirmed duration and starts the fade-out. cancel() fades out from the current
 * strength. When fadeOut_ completes, the ripple is marked finished and onRemoved is called once.
 */
#include "ui/material/ink/ink_ripple.h"

#include "ui/animation/curves.h"
#include "ui/rendering/render_box.h"

#include <QPainter>

#include <cmath>

namespace ui::material {

InkRipple::InkRipple(std::weak_ptr<InkController> controller, std::function<RenderBox*()> referenceBox,
                     TickerHost& tickers, Options options)
    : InkFeature(std::move(controller), std::move(referenceBox)), options_(std::move(options)),
      radius_(tickers, {.duration = kUnconfirmedDuration}), fadeIn_(tickers, {.duration = kFadeInDuration}),
      fadeOut_(tickers, {.duration = kFadeOutDuration}) {
  for (AnimationController* c : {&radius_, &fadeIn_, &fadeOut_}) c->addListener([this] { requestRepaint(); });
  fadeOut_.addStatusListener([this](AnimationStatus status) {
    if (status != AnimationStatus::completed || finished_) return;
    finished_ = true;
    if (options_.onRemoved) options_.onRemoved();
  });
  fadeIn_.forward();
  radius_.forward();
}

void InkRipple::confirm() {
  radius_.setDuration(kConfirmedRadiusDuration);
  radius_.forward();
  // Keeps its strength while it grows, then fades over the rest.
  fadeIn_.forward();
  fadeOut_.animateTo(1.0, kFadeOutDuration);
}

void InkRipple::cancel() {
  cancelled_ = true;
  fadeIn_.stop();
  // The fade-out starts where the fade-in stopped, so a cancelled ripple's strength (1 - v) does
  // not jump. For example, fade-in at 0.3 sets fadeOut to 0.7, which is strength 0.3.
  const double fadeOutFrom = 1.0 - fadeIn_.value();
  fadeOut_.setValue(fadeOutFrom);
  if (fadeOutFrom < 1.0) fadeOut_.animateTo(1.0, kCancelDuration);
}

double InkRipple::targetRadius(Size size) const {
  if (options_.radius) return *options_.radius;
  // Half the diagonal reaches the corners from the centre. For example, 30 by 40 gives 25.
  return std::hypot(size.width, size.height) / 2.0;
}

void InkRipple::paintFeature(QPainter& painter, const QTransform& toSurface) {
  const RenderBox* box = referenceBox();
  if (!box || finished_) return;
  // Alpha: rising while it fades in, then falling with the fade-out, which
  // only starts after the confirmed growth (the last 150 of 375 ms).
  double strength = fadeIn_.value();
  // While the fade-in runs, its value alone gives the strength.
  if (!fadeIn_.isAnimating() && fadeOut_.value() > 0) {
    constexpr double kFadeOutStart = 225.0 / 375.0;
    const bool cancelled = cancelled_;
    const double v = fadeOut_.value();
    // kFadeOutStart is 0.6. A confirmed ripple at v = 0.8 gives 1 - 0.2 / 0.4 = 0.5; a cancelled
    // one falls linearly to zero.
    strength = cancelled ? 1.0 - v : (v <= kFadeOutStart ? 1.0 : 1.0 - (v - kFadeOutStart) / (1.0 - kFadeOutStart));
  }
  const Color color = options_.color.scaleOpacity(std::clamp(strength, 0.0, 1.0));
  if (color.isTransparent()) return;
  const Size size = box->size();
  const double target = targetRadius(size);
  const double growth = Curve::apply(Curves::ease, radius_.value());
  // The radius eases from 40% of the target to 5 past it. For example, a target of 25 runs from 10
  // to 30.
  const double radius = lerpDouble(target * 0.4, target + 5.0, growth);
  // A contained ripple drifts from the pointer to the centre as it grows.
  const Offset centre = options_.contained
                            ? Offset::lerp(options_.position, Rect::fromOffsetSize({}, size).center(), growth)
                            : options_.position;
  painter.setTransform(toSurface, true);
  painter.setRenderHint(QPainter::Antialiasing);
  // Only a contained ripple is clipped, to its clip shape at the box's size.
  if (options_.contained) painter.setClipPath(options_.clip.pathFor(size), Qt::IntersectClip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color.toQColor());
  painter.drawEllipse(QPointF(centre.dx, centre.dy), radius, radius);
}

}  // namespace ui::material
