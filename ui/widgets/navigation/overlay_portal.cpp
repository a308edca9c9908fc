/*
 * Links an OverlayPortalController to the portal state it drives. The controller keeps the wanted
 * showing flag and a back-pointer to at most one state. The state turns that flag into an
 * OverlayEntry inserted into the nearest or root overlay. Showing is tracked by whether entry_
 * exists, so setShowing acts only on a change. The entry's builder reads the portal's current
 * props, and each portal rebuild marks the entry for rebuild.
 */
#include "ui/widgets/navigation/overlay_portal.h"

#include "ui/foundation/debug_print.h"
#include "ui/widgets/navigation/overlay.h"

namespace ui {

OverlayPortalController::~OverlayPortalController() {
  if (portal_) portal_->setShowing(false);
}

void OverlayPortalController::show() {
  showing_ = true;
  if (portal_) portal_->setShowing(true);
}

void OverlayPortalController::hide() {
  showing_ = false;
  if (portal_) portal_->setShowing(false);
}

std::unique_ptr<StateBase> OverlayPortal::createState() const { return std::make_unique<OverlayPortalState>(); }

void OverlayPortalState::attach(OverlayPortalController* controller) {
  if (controller_ == controller) return;
  // Clears the old controller's back-pointer only if it still names this state, since another
  // portal may have attached to it since.
  if (controller_ && controller_->portal_ == this) controller_->portal_ = nullptr;
  controller_ = controller;
  if (controller_) controller_->portal_ = this;
  // A controller that was shown before it was attached makes the entry at once; a null controller
  // removes it.
  setShowing(controller_ && controller_->showing_);
}

void OverlayPortalState::initState() { attach(widget().props.controller); }

void OverlayPortalState::didUpdateWidget(const OverlayPortal&) {
  attach(widget().props.controller);
  if (entry_) entry_->markNeedsBuild();
}

void OverlayPortalState::dispose() {
  // Expired first, so a build of the entry still queued in the overlay returns null instead of
  // reaching this state.
  alive_.reset();
  if (entry_) entry_->remove();
  entry_.reset();
  if (controller_ && controller_->portal_ == this) {
    controller_->portal_ = nullptr;
    controller_->showing_ = false;
  }
  controller_ = nullptr;
}

void OverlayPortalState::setShowing(bool showing) {
  // entry_ is the showing state: showing twice makes one entry, and hiding without an entry does
  // nothing.
  if (showing == (entry_ != nullptr)) return;
  if (!showing) {
    entry_->remove();
    entry_.reset();
    return;
  }
  OverlayState* overlay = Overlay::maybeOf(context(), widget().props.rootOverlay);
  // No entry is kept, so a later show from the controller looks for an overlay again.
  if (!overlay) {
    debugPrint("OverlayPortal: no overlay above it; its overlay child is not shown");
    return;
  }
  entry_ = OverlayEntry::create(
      {.builder = [this, alive = std::weak_ptr<bool>(alive_)](BuildContext& context) -> WidgetRef {
        if (alive.expired()) return nullptr;
        const auto& build = widget().props.overlayChildBuilder;
        return build ? build(context) : nullptr;
      }});
  overlay->insert(entry_);
}

WidgetRef OverlayPortalState::build(BuildContext&) {
  if (entry_) entry_->markNeedsBuild();
  return widget().props.child;
}

}  // namespace ui
