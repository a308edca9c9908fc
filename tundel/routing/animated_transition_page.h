// The navigator page of one view: keyed and named by the view's route, with
// either no transition (the first build, the boot page) or the theme's page
// transitions for the platform over the given duration.
#pragma once

#include "ui/widgets/navigation/page_route.h"

#include <chrono>
#include <string>

namespace tundel {

// The route of the page shown while the page has no views.
inline constexpr const char* kBootPageRoute = "\x01boot";

struct AnimatedTransitionPageOptions {
  std::string route;
  ui::WidgetRef child;
  // With a zero duration too: the page is simply there.
  bool fadeTransition = false;
  std::chrono::milliseconds duration{300};
  bool fullscreenDialog = false;
};

std::shared_ptr<const ui::BuilderPage> makeAnimatedTransitionPage(AnimatedTransitionPageOptions options);

}  // namespace tundel
