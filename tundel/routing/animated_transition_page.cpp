/*
 * Builds the navigator page for one view from the options: the child as the page's widget, the
 * route as its key and name, and the transition chosen by the flags and duration.
 */
#include "tundel/routing/animated_transition_page.h"

#include "ui/widgets/navigation/no_page_transitions_builder.h"

namespace tundel {

std::shared_ptr<const ui::BuilderPage> makeAnimatedTransitionPage(AnimatedTransitionPageOptions options) {
  // A fade request or a zero duration both give no page transition. Otherwise a null builder
  // leaves the choice to the theme.
  const bool instant = options.fadeTransition || options.duration.count() == 0;
  ui::PageRouteOptions route{
      .builder = [child = std::move(options.child)](ui::BuildContext&) { return child; },
      // Null: the theme's transitions for the platform.
      .transitions = instant ? std::make_shared<const ui::NoPageTransitionsBuilder>() : nullptr,
      .fullscreenDialog = options.fullscreenDialog,
      .transitionDuration = options.duration,
  };
  // The route serves as the page's key and is passed again as its name.
  return ui::BuilderPage::create(ui::ValueKey(options.route), std::move(route), options.route);
}

}  // namespace tundel
