// The page slides in from the trailing side while fading in; the page below slides away to the leading side while
// fading out.
#pragma once

#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

class FadeForwardsPageTransitionsBuilder final : public PageTransitionsBuilder {
 public:
  struct Style {
    // Fractions of the width travelled by the page and by the page below.
    double enterBeginOffset = 0.25;
    double exitEndOffset = 0.25;
    CurveRef curve = Curves::easeInOutCubicEmphasized;
  };
  FadeForwardsPageTransitionsBuilder() = default;
  explicit FadeForwardsPageTransitionsBuilder(Style style) : style_(std::move(style)) {}
  WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) const override;
  const Style& style() const { return style_; }

 private:
  Style style_;
};

}  // namespace ui
