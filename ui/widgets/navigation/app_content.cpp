/*
 * Shows a Router when the props carry a router delegate, and otherwise an Overlay whose single,
 * persistent entry builds the home widget.
 */
#include "ui/widgets/navigation/app_content.h"

#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/navigation/router.h"

namespace ui {

std::unique_ptr<StateBase> AppContent::createState() const { return std::make_unique<AppContentState>(); }

void AppContentState::didUpdateWidget(const AppContent&) {
  // The entry's builder reads widget() when it runs, so a new widget must mark the kept entry to
  // rebuild.
  if (home_) home_->markNeedsBuild();
}

WidgetRef AppContentState::build(BuildContext&) {
  const AppContent::Props& p = widget().props;
  if (p.router.routerDelegate) {
    // Dropping the entry here means that switching back to home later creates a fresh one.
    home_.reset();
    return make<Router>({
        .routeInformationProvider = p.router.routeInformationProvider,
        .routeInformationParser = p.router.routeInformationParser,
        .routerDelegate = p.router.routerDelegate,
        .backButtonDispatcher = p.router.backButtonDispatcher,
    });
  }
  if (!home_)
    home_ = OverlayEntry::create({.builder = [this](BuildContext&) -> WidgetRef {
      // Props are read at build time, not captured, so the entry always shows the current home, or
      // an empty SizedBox when home is unset.
      return widget().props.home ? widget().props.home : make<SizedBox>({});
    }});
  return make<Overlay>({.initialEntries = {home_}});
}

}  // namespace ui
