/*
 * Animates the text style of a DefaultTextStyle. The state keeps one AnimatedValue<TextStyle>,
 * which ImplicitlyAnimatedState retargets on each rebuild, and build reads it at the curved
 * progress. Alignment, soft wrap, overflow and maxLines pass straight through, so they switch at
 * once instead of animating.
 */
#include "ui/widgets/animation/animated_default_text_style.h"

#include "ui/widgets/text/default_text_style.h"

#include <numbers>

namespace ui {

namespace {

class AnimatedDefaultTextStyleState final : public ImplicitlyAnimatedState<AnimatedDefaultTextStyle> {
  AnimatedValue<TextStyle> style_;
  // The current curved progress is passed in, so a new target starts from the style now shown.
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

std::unique_ptr<StateBase> AnimatedDefaultTextStyle::createState() const {
  return std::make_unique<AnimatedDefaultTextStyleState>();
}

}  // namespace ui
