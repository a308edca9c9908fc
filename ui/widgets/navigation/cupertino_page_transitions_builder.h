// The iOS look: the page slides in from the right over the page below, which moves a third of its width to the left
// (parallax) under a soft shadow. A drag from the left edge takes the page back by hand; released past half way or
// fast enough, it pops.
#pragma once

#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

class CupertinoPageTransitionsBuilder final : public PageTransitionsBuilder {
 public:
  struct Style {
    // The page below moves this fraction of its width to the left.
    double parallax = 1.0 / 3.0;
    CurveRef curve = Curves::linearToEaseOut;
    CurveRef reverseCurve = Curves::easeInToLinear;
    // Width of the strip at the left edge where a back swipe starts.
    double edgeWidth = 20;
    // Release faster than this (fractions of the width per second) decides.
    double flingVelocity = 1.0;
    Color shadowColor = Color(0x33000000);
    double shadowWidth = 16;
  };
  CupertinoPageTransitionsBuilder() = default;
  explicit CupertinoPageTransitionsBuilder(Style style) : style_(std::move(style)) {}
  WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) const override;
  const Style& style() const { return style_; }

 private:
  Style style_;
};

}  // namespace ui
