/*
 * Keeps the page's service registry and window binding in step with its "_services" and "window"
 * children; ensure() runs on page changes and clear() drops both.
 */
#include "tundel/controls/page_services.h"

#include "ui/foundation/debug_print.h"

#include <exception>

namespace tundel {

void PageServices::ensure(const Control& page, const TundelExtensionList& extensions) {
  // 1. The registry, rebuilt for another control or another uid.
  if (ControlRef services = page.child("_services")) {
    const ValueMap* internals = services->internals();
    const Value uid = internals ? (*internals)["uid"] : Value();
    if (!registry_ || registry_->control() != services || uid != registryUid_) {
      // The old registry is released before the new one is built, so the two are never alive
      // together.
      registry_.reset();
      registry_ = std::make_unique<ServiceRegistry>(extensions, services);
      registryUid_ = uid;
    }
  } else {
    registry_.reset();
    registryUid_ = Value();
  }

  // 2. The window, looked up visible or not.
  ControlRef window = page.child("window", false);
  if (!window) {
    window_.reset();
    windowTried_.reset();
    return;
  }
  // Same window control as last time: nothing to do, even if its binding failed.
  if (windowTried_.lock() == window) return;
  window_.reset();
  // Recorded before construction, so a binding that throws is not retried for this control.
  windowTried_ = window;
  try {
    window_ = std::make_unique<ServiceBinding>(extensions, window);
  } catch (const std::exception& error) {
    ui::debugPrint("Error creating service " + window->type() + "(" + std::to_string(window->id()) +
                   "): " + error.what());
  }
}

void PageServices::clear() {
  window_.reset();
  windowTried_.reset();
  registry_.reset();
  registryUid_ = Value();
}

}  // namespace tundel
