// The desktop and recent Android look: the page zooms in from a little smaller while it fades in; the page below
// zooms a little past its size and fades out.
#pragma once

#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

class ZoomPageTransitionsBuilder final : public PageTransitionsBuilder {
 public:
  struct Style {
    double enterBeginScale = 0.85;
    double exitEndScale = 1.05;
    CurveRef curve = Curves::fastOutSlowIn;
  };
  ZoomPageTransitionsBuilder() = default;
  explicit ZoomPageTransitionsBuilder(Style style) : style_(std::move(style)) {}
  WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) const override;
  const Style& style() const { return style_; }

 private:
  Style style_;
};

}  // namespace ui
