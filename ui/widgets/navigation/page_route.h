// PageRoute: a full-screen page. Its transitions come from the nearest
// PageTransitions theme for the platform, unless the route brings its own
// builder or a transitionsBuilder function (the "page route builder" form).
// BuilderPage is the declarative form for a Navigator's page list.
#pragma once

#include "ui/widgets/navigation/modal_route.h"
#include "ui/widgets/navigation/page_transitions_builder.h"

#include <functional>

namespace ui {

struct PageRouteOptions {
  std::function<WidgetRef(BuildContext&)> builder = {};
  // Custom transitions around the page (replaces the theme's).
  std::function<WidgetRef(BuildContext&, const AnimationRef& animation, const AnimationRef& secondary,
                          WidgetRef child)>
      transitionsBuilder = {};
  // A fixed transitions builder (replaces the theme's).
  PageTransitionsBuilderRef transitions = {};
  bool fullscreenDialog = false;
  Duration transitionDuration = std::chrono::milliseconds(300);
  std::optional<Duration> reverseTransitionDuration = {};
  bool maintainState = true;
  bool opaque = true;
};

class PageRoute : public ModalRoute {
 public:
  PageRoute(RouteSettings settings, PageRouteOptions options);
  WidgetRef buildPage(BuildContext& context, const AnimationRef& animation,
                      const AnimationRef& secondaryAnimation) override;
  WidgetRef buildTransitions(BuildContext& context, const AnimationRef& animation,
                             const AnimationRef& secondaryAnimation, WidgetRef child) override;
  const PageRouteOptions& pageOptions() const;

 private:
  PageRouteOptions options_;
};

class BuilderPage final : public Page {
 public:
  BuilderPage(Key key, PageRouteOptions options, std::string name = {})
      : Page(std::move(key), std::move(name)), options(std::move(options)) {}
  static std::shared_ptr<const BuilderPage> create(Key key, PageRouteOptions options, std::string name = {}) {
    return std::make_shared<const BuilderPage>(std::move(key), std::move(options), std::move(name));
  }
  RouteRef createRoute(BuildContext& context) const override;
  const PageRouteOptions options;
};

}  // namespace ui
