// The page opens upwards from its bottom edge while it rises a little; the page below moves up the same way.
#pragma once

#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

class OpenUpwardsPageTransitionsBuilder final : public PageTransitionsBuilder {
 public:
  struct Style {
    // How far (fraction of the height) the page rises, and the page below moves up.
    double rise = 0.05;
    double secondaryRise = 0.05;
    CurveRef curve = Curves::fastOutSlowIn;
  };
  OpenUpwardsPageTransitionsBuilder() = default;
  explicit OpenUpwardsPageTransitionsBuilder(Style style) : style_(std::move(style)) {}
  WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) const override;
  const Style& style() const { return style_; }

 private:
  Style style_;
};

}  // namespace ui
