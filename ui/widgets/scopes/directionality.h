#pragma once

#include "ui/foundation/text_direction.h"
#include "ui/framework/inherited_widget.h"

namespace ui {

// Reading direction of a subtree.
class Directionality final : public InheritedWidget {
 public:
  struct Props {
    TextDirection textDirection = TextDirection::ltr;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Directionality(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return static_cast<const Directionality&>(old).props.textDirection != props.textDirection;
  }
  // The ambient direction (left-to-right when none is set), subscribing `context`.
  static TextDirection of(BuildContext& context);
  static std::optional<TextDirection> maybeOf(BuildContext& context);
  const Props props;
};

}  // namespace ui
