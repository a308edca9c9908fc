// How a page route enters and leaves, and how the route below it moves
// while it does (the secondary animation). One builder per look, each with
// its visual constants in a Style a theme can choose; PageTransitionsTheme
// picks a builder per platform. The builders: fade_upwards, open_upwards,
// zoom, cupertino (with the edge back-swipe), fade_forwards, no transition.
#pragma once

#include "ui/foundation/widget_options.h"
#include "ui/framework/inherited_widget.h"
#include "ui/widgets/navigation/modal_route.h"

#include <functional>
#include <map>
#include <memory>

namespace ui {

class PageTransitionsBuilder {
 public:
  virtual ~PageTransitionsBuilder() = default;
  virtual WidgetRef buildTransitions(ModalRoute& route, BuildContext& context, const AnimationRef& animation,
                                     const AnimationRef& secondaryAnimation, WidgetRef child) const = 0;
};

using PageTransitionsBuilderRef = std::shared_ptr<const PageTransitionsBuilder>;

struct PageTransitionsTheme {
  std::map<TargetPlatform, PageTransitionsBuilderRef> builders = {};
  // The builder for `platform`: its own, or zoom.
  PageTransitionsBuilderRef builderFor(TargetPlatform platform) const;
  // iOS-style slides on Apple platforms, zoom elsewhere.
  static PageTransitionsTheme defaults();
};

// The platform this build runs on.
TargetPlatform defaultTargetPlatform();

// Hands a PageTransitionsTheme and the platform down to page routes.
class PageTransitions final : public InheritedWidget {
 public:
  struct Props {
    PageTransitionsTheme theme = PageTransitionsTheme::defaults();
    TargetPlatform platform = defaultTargetPlatform();
    WidgetRef child = {};
    Key key = {};
  };
  explicit PageTransitions(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget&) const override { return true; }
  // The builder page routes below `context` use.
  static PageTransitionsBuilderRef builderOf(BuildContext& context);
  const Props props;
};

// Rebuilds `build(value)` on every tick of `animation` (the child stays the same widget).
WidgetRef animatedBy(const AnimationRef& animation, std::function<WidgetRef(double value)> build);

}  // namespace ui
