/*
 * Implements every explicit transition kind with a single state type. The state listens to the
 * caller's animation, rebuilds on each notification, and in build maps the current value to the
 * one effect the widget's kind selects. The caller owns the animation; the state only adds and
 * removes its own listener.
 */
#include "ui/widgets/animation/transitions.h"

#include "ui/animation/tween.h"
#include "ui/widgets/effects/clip_rect.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/layout/align.h"

#include <algorithm>
#include <numbers>

namespace ui {

namespace {

class TransitionState final : public State<AnimatedTransition> {
 public:
  void initState() override { subscribe(); }
  void didUpdateWidget(const AnimatedTransition& old) override {
    // Animations are compared by pointer. A new object moves the listener to it; the same object
    // keeps the existing listener.
    if (old.props.animation != widget().props.animation) {
      unsubscribe(old.props.animation.get());
      subscribe();
    }
  }
  void dispose() override { unsubscribe(widget().props.animation.get()); }

  WidgetRef build(BuildContext&) override {
    const auto& p = widget().props;
    // With no animation, the child is shown as at value 1.
    const double v = p.animation ? p.animation->value() : 1.0;
    switch (widget().kind) {
      // The value is clamped because opacity must stay within 0..1 even if a curve overshoots.
      case TransitionKind::fade: return make<Opacity>({.opacity = std::clamp(v, 0.0, 1.0), .child = p.child});
      case TransitionKind::scale:
        return make<Transform>({.transform = Matrix4::scaling(v, v), .alignment = p.alignment, .child = p.child});
      case TransitionKind::rotation:
        return make<Transform>(
            {.transform = Matrix4::rotationZ(v * 2 * std::numbers::pi), .alignment = p.alignment, .child = p.child});
      case TransitionKind::slide:
        return make<FractionalTranslation>(
            {.translation = Offset::lerp(p.slideBegin, p.slideEnd, v), .child = p.child});
      case TransitionKind::size: {
        // Negative values become 0. Vertical sets only the height factor and horizontal only the
        // width factor, so v = 0.5 shows half the child's extent on that axis.
        const double f = std::max(0.0, v);
        const bool vertical = p.axis == TransitionAxis::vertical;
        return make<ClipRect>({.child = make<Align>({
                                   .alignment = vertical ? Alignment{-1, 0} : Alignment{0, -1},
                                   .widthFactor = vertical ? std::optional<double>() : f,
                                   .heightFactor = vertical ? std::optional<double>(f) : std::nullopt,
                                   .child = p.child,
                               })});
      }
    }
    return p.child;
  }

 private:
  void subscribe() {
    if (widget().props.animation) listener_ = widget().props.animation->addListener([this] { setState(); });
  }
  void unsubscribe(Animation<double>* animation) {
    // A listener_ of 0 means none is held, so a second unsubscribe, or one with no animation, does
    // nothing.
    if (animation && listener_) animation->removeListener(listener_);
    listener_ = 0;
  }
  ListenerId listener_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> AnimatedTransition::createState() const { return std::make_unique<TransitionState>(); }

}  // namespace ui
