// No transition: the page is simply there (and gone).
#pragma once

#include "ui/widgets/navigation/page_transitions_builder.h"

namespace ui {

// Builds no wrapper at all. Style is empty; the Style constructor and style() take the same form
// as in OpenUpwardsPageTransitionsBuilder, so both builders are made and queried alike.
class NoPageTransitionsBuilder final : public PageTransitionsBuilder {
 public:
  struct Style {};
  NoPageTransitionsBuilder() = default;
  explicit NoPageTransitionsBuilder(Style style) : style_(std::move(style)) {}
  WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) const override;
  const Style& style() const { return style_; }

 private:
  Style style_;
};

}  // namespace ui
