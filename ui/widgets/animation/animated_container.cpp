/*
 * Animates a Container. The state holds one animated value per animatable property, retargets all
 * of them when the widget changes, and on each build samples them at the current progress into
 * Container props. Unset values leave the Container's own defaults, and sampled sizes and insets
 * are kept non-negative.
 */
#include "ui/widgets/animation/animated_container.h"

#include "ui/widgets/layout/container.h"

#include <numbers>

namespace ui {

namespace {

struct DecorationEqual {
  // Two decorations match when both are empty, or when both are set and sameDecoration holds.
  // sameDecoration is only reached when a is set, and by the first test b is then set too.
  bool operator()(const std::optional<BoxDecoration>& a, const std::optional<BoxDecoration>& b) const {
    return a.has_value() == b.has_value() && (!a || sameDecoration(*a, *b));
  }
};

class AnimatedContainerState final : public ImplicitlyAnimatedState<AnimatedContainer> {
  AnimatedValue<std::optional<Alignment>> alignment_;
  AnimatedValue<std::optional<EdgeInsets>> padding_, margin_;
  AnimatedValue<std::optional<Color>> color_;
  AnimatedValue<std::optional<BoxDecoration>, DecorationEqual> decoration_, foreground_;
  AnimatedValue<std::optional<double>> width_, height_;
  bool retarget(double t) override {
    const auto& p = widget().props;
    return anyChanged(alignment_.retarget(p.alignment, t), padding_.retarget(p.padding, t),
                      margin_.retarget(p.margin, t), color_.retarget(p.color, t),
                      decoration_.retarget(p.decoration, t), foreground_.retarget(p.foregroundDecoration, t),
                      width_.retarget(p.width, t), height_.retarget(p.height, t));
  }
  WidgetRef build(BuildContext&) override {
    const double t = progress();
    Container::Props c;
    if (auto a = alignment_.at(t)) c.alignment = *a;
    // Sampled insets and sizes are clamped to non-negative before they reach Container.
    if (auto p = padding_.at(t)) c.padding = p->clampNonNegative();
    if (auto m = margin_.at(t)) c.margin = m->clampNonNegative();
    c.color = color_.at(t);
    c.decoration = decoration_.at(t);
    c.foregroundDecoration = foreground_.at(t);
    if (auto w = width_.at(t)) c.width = std::max(0.0, *w);
    if (auto h = height_.at(t)) c.height = std::max(0.0, *h);
    // The clip behaviour and the child are not animated: they always come from the current widget.
    c.clipBehavior = widget().props.clipBehavior;
    c.child = widget().props.child;
    return make<Container>(std::move(c));
  }
};

}  // namespace

std::unique_ptr<StateBase> AnimatedContainer::createState() const {
  return std::make_unique<AnimatedContainerState>();
}

}  // namespace ui
