// The older Android look: the page rises a quarter of its height while it fades in.
#pragma once

#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

class FadeUpwardsPageTransitionsBuilder final : public PageTransitionsBuilder {
 public:
  struct Style {
    // Where the page starts, as a fraction of its height below its place.
    double beginOffset = 0.25;
    CurveRef slideCurve = Curves::fastOutSlowIn;
    CurveRef fadeCurve = Curves::easeIn;
  };
  FadeUpwardsPageTransitionsBuilder() = default;
  explicit FadeUpwardsPageTransitionsBuilder(Style style) : style_(std::move(style)) {}
  WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) const override;
  const Style& style() const { return style_; }

 private:
  Style style_;
};

}  // namespace ui
