/*
 * Builds the state for each implicitly animated widget. retarget(t) hands the current props to
 * per-property AnimatedValues, where t is the progress reached so far, and reports whether any
 * target changed. build() reads every value at progress() and wraps the child in the matching
 * plain widget. The states live in an anonymous namespace and are reached only through the
 * createState() functions at the end.
 */
#include "ui/widgets/implicit_animations.h"

#include "ui/widgets/basic_layout.h"
#include "ui/widgets/proxy_widgets.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/transform_widgets.h"

#include <numbers>

namespace ui {

namespace {

// Equality for optional decorations: two empty values match, one empty value never matches, and
// two present values are compared with sameDecoration.
struct DecorationEqual {
  bool operator()(const std::optional<BoxDecoration>& a, const std::optional<BoxDecoration>& b) const {
    return a.has_value() == b.has_value() && (!a || sameDecoration(*a, *b));
  }
};

class AnimatedOpacityState final : public ImplicitlyAnimatedState<AnimatedOpacity> {
  AnimatedValue<double> opacity_;
  bool retarget(double t) override { return opacity_.retarget(widget().props.opacity, t); }
  WidgetRef build(BuildContext&) override {
    return make<Opacity>({.opacity = opacity_.at(progress()), .child = widget().props.child});
  }
};

class AnimatedAlignState final : public ImplicitlyAnimatedState<AnimatedAlign> {
  AnimatedValue<Alignment> alignment_;
  AnimatedValue<std::optional<double>> widthFactor_, heightFactor_;
  bool retarget(double t) override {
    const auto& p = widget().props;
    // The retargets are arguments of one call, so every value retargets even when an earlier one
    // has already changed.
    return anyChanged(alignment_.retarget(p.alignment, t), widthFactor_.retarget(p.widthFactor, t),
                      heightFactor_.retarget(p.heightFactor, t));
  }
  WidgetRef build(BuildContext&) override {
    // Read once so that every property in this build uses the same progress.
    const double t = progress();
    return make<Align>({.alignment = alignment_.at(t),
                        .widthFactor = widthFactor_.at(t),
                        .heightFactor = heightFactor_.at(t),
                        .child = widget().props.child});
  }
};

class AnimatedPaddingState final : public ImplicitlyAnimatedState<AnimatedPadding> {
  AnimatedValue<EdgeInsets> padding_;
  bool retarget(double t) override { return padding_.retarget(widget().props.padding, t); }
  WidgetRef build(BuildContext&) override {
    // Clamped so that Padding never gets negative insets, which interpolation along an
    // overshooting curve can produce.
    return make<Padding>({.padding = padding_.at(progress()).clampNonNegative(), .child = widget().props.child});
  }
};

class AnimatedPositionedState final : public ImplicitlyAnimatedState<AnimatedPositioned> {
  AnimatedValue<std::optional<double>> left_, top_, right_, bottom_, width_, height_;
  bool retarget(double t) override {
    const auto& p = widget().props;
    return anyChanged(left_.retarget(p.left, t), top_.retarget(p.top, t), right_.retarget(p.right, t),
                      bottom_.retarget(p.bottom, t), width_.retarget(p.width, t), height_.retarget(p.height, t));
  }
  WidgetRef build(BuildContext&) override {
    const double t = progress();
    // Each edge and size is passed on as an optional, just as the props give it.
    return make<Positioned>({.left = left_.at(t),
                             .top = top_.at(t),
                             .right = right_.at(t),
                             .bottom = bottom_.at(t),
                             .width = width_.at(t),
                             .height = height_.at(t),
                             .child = widget().props.child});
  }
};

class AnimatedRotationState final : public ImplicitlyAnimatedState<AnimatedRotation> {
  AnimatedValue<double> turns_;
  bool retarget(double t) override { return turns_.retarget(widget().props.turns, t); }
  WidgetRef build(BuildContext&) override {
    // Turns are converted to radians: 0.25 turns gives 0.25 × 2π ≈ 1.571, a quarter turn.
    return make<Transform>({.transform = Matrix4::rotationZ(turns_.at(progress()) * 2 * std::numbers::pi),
                            .alignment = widget().props.alignment,
                            .child = widget().props.child});
  }
};

class AnimatedScaleState final : public ImplicitlyAnimatedState<AnimatedScale> {
  AnimatedValue<double> scale_;
  bool retarget(double t) override { return scale_.retarget(widget().props.scale, t); }
  WidgetRef build(BuildContext&) override {
    const double s = scale_.at(progress());
    // The same factor applies on both axes; 0.5 halves the child about alignment.
    return make<Transform>(
        {.transform = Matrix4::scaling(s, s), .alignment = widget().props.alignment, .child = widget().props.child});
  }
};

class AnimatedSlideState final : public ImplicitlyAnimatedState<AnimatedSlide> {
  AnimatedValue<Offset> offset_;
  bool retarget(double t) override { return offset_.retarget(widget().props.offset, t); }
  WidgetRef build(BuildContext&) override {
    // The offset is a fraction of the child's size, so (0.5, 0) moves the child right by half its
    // width.
    return make<FractionalTranslation>({.translation = offset_.at(progress()), .child = widget().props.child});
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
                      margin_.retarget(p.margin, t), color_.retarget(p.color, t), decoration_.retarget(p.decoration, t),
                      foreground_.retarget(p.foregroundDecoration, t), width_.retarget(p.width, t),
                      height_.retarget(p.height, t));
  }
  WidgetRef build(BuildContext&) override {
    const double t = progress();
    // Fields start at Container's defaults and are set only when their animated value is present.
    Container::Props c;
    if (auto a = alignment_.at(t)) c.alignment = *a;
    if (auto p = padding_.at(t)) c.padding = p->clampNonNegative();
    if (auto m = margin_.at(t)) c.margin = m->clampNonNegative();
    c.color = color_.at(t);
    c.decoration = decoration_.at(t);
    c.foregroundDecoration = foreground_.at(t);
    // Sizes are kept at zero or above, in the same way as the insets.
    if (auto w = width_.at(t)) c.width = std::max(0.0, *w);
    if (auto h = height_.at(t)) c.height = std::max(0.0, *h);
    // clipBehavior and child are not animated and take the new widget's values at once.
    c.clipBehavior = widget().props.clipBehavior;
    c.child = widget().props.child;
    return make<Container>(std::move(c));
  }
};

class AnimatedDefaultTextStyleState final : public ImplicitlyAnimatedState<AnimatedDefaultTextStyle> {
  AnimatedValue<TextStyle> style_;
  // Only the style animates; alignment, wrapping, overflow and line count take the new values at
  // once.
  bool retarget(double t) override { return style_.retarget(widget().props.style, t); }
  WidgetRef build(BuildContext&) override {
    const auto& p = widget().props;
    return make<DefaultTextStyle>({.data = {.style = style_.at(progress()),
                                            .textAlign = p.textAlign,
                                            .softWrap = p.softWrap,
                                            .overflow = p.overflow,
                                            .maxLines = p.maxLines},
                                   .child = p.child});
  }
};

}  // namespace

// Each widget creates its own private state, defined above.
std::unique_ptr<StateBase> AnimatedOpacity::createState() const { return std::make_unique<AnimatedOpacityState>(); }
std::unique_ptr<StateBase> AnimatedAlign::createState() const { return std::make_unique<AnimatedAlignState>(); }
std::unique_ptr<StateBase> AnimatedPadding::createState() const { return std::make_unique<AnimatedPaddingState>(); }
std::unique_ptr<StateBase> AnimatedPositioned::createState() const {
  return std::make_unique<AnimatedPositionedState>();
}
std::unique_ptr<StateBase> AnimatedRotation::createState() const { return std::make_unique<AnimatedRotationState>(); }
std::unique_ptr<StateBase> AnimatedScale::createState() const { return std::make_unique<AnimatedScaleState>(); }
std::unique_ptr<StateBase> AnimatedSlide::createState() const { return std::make_unique<AnimatedSlideState>(); }
std::unique_ptr<StateBase> AnimatedContainer::createState() const {
  return std::make_unique<AnimatedContainerState>();
}
std::unique_ptr<StateBase> AnimatedDefaultTextStyle::createState() const {
  return std::make_unique<AnimatedDefaultTextStyleState>();
}
}  // namespace ui
