// Sets the ScrollBehavior for the scrollables below it (for example to
// switch automatic scrollbars off in a subtree).
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/widgets/scrolling/scroll_behavior.h"

namespace ui {

class ScrollConfiguration final : public InheritedWidget {
 public:
  struct Props {
    ScrollBehavior behavior = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ScrollConfiguration(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return !(static_cast<const ScrollConfiguration&>(old).props.behavior == props.behavior);
  }
  // The nearest behaviour (the defaults when none is set), subscribing.
  static ScrollBehavior of(BuildContext& context) {
    const auto* config = context.dependOnInheritedWidgetOfExactType<ScrollConfiguration>();
    return config ? config->props.behavior : ScrollBehavior{};
  }
  // The nearest behaviour with automatic scrollbars off (for scrollables
  // that bring their own, or show none).
  static ScrollBehavior withoutScrollbars(BuildContext& context) {
    ScrollBehavior behavior = of(context);
    behavior.scrollbars = false;
    return behavior;
  }
  const Props props;
};

}  // namespace ui
