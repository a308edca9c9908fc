/*
 * Builds full-screen pages from PageRouteOptions, either pushed directly as a PageRoute or made
 * from a BuilderPage in a navigator's page list. Content and transitions are read through
 * pageOptions. When a page-based route is handed an updated page, its new options apply without a
 * new route.
 */
#include "ui/widgets/navigation/page_route.h"

namespace ui {

// Only timing, opacity and maintainState go to ModalRoute; the builders stay in options_.
PageRoute::PageRoute(RouteSettings settings, PageRouteOptions options)
    : ModalRoute(std::move(settings), {.transitionDuration = options.transitionDuration,
                                       .reverseTransitionDuration = options.reverseTransitionDuration,
                                       .opaque = options.opaque,
                                       .maintainState = options.maintainState}),
      options_(std::move(options)) {}

const PageRouteOptions& PageRoute::pageOptions() const {
  // A page-based route shows its current page's content.
  if (const auto* p = dynamic_cast<const BuilderPage*>(page().get())) return p->options;
  return options_;
}

WidgetRef PageRoute::buildPage(BuildContext& context, const AnimationRef&, const AnimationRef&) {
  const auto& builder = pageOptions().builder;
  return builder ? builder(context) : nullptr;
}

WidgetRef PageRoute::buildTransitions(BuildContext& context, const AnimationRef& animation,
                                      const AnimationRef& secondaryAnimation, WidgetRef child) {
  const PageRouteOptions& o = pageOptions();
  if (o.transitionsBuilder) return o.transitionsBuilder(context, animation, secondaryAnimation, std::move(child));
  // Order: the transitionsBuilder function first, then the fixed transitions, then the theme found
  // above context.
  PageTransitionsBuilderRef builder = o.transitions ? o.transitions : PageTransitions::builderOf(context);
  return builder->buildTransitions(*this, context, animation, secondaryAnimation, std::move(child));
}

RouteRef BuilderPage::createRoute(BuildContext&) const {
  return std::make_shared<PageRoute>(RouteSettings{.name = name()}, options);
}

}  // namespace ui
