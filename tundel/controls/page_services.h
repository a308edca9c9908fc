// PageServices: the page's non-visual services — a registry for its
// "_services" child and a binding for its "window" child — kept in step with
// the page control. Read next: tundel/services/service_registry.h.
#pragma once

#include "tundel/services/service_binding.h"
#include "tundel/services/service_registry.h"

#include <memory>

namespace tundel {

class PageServices {
 public:
  // Replaces the registry when "_services" changes identity or its
  // internals' "uid" changes, and the window binding when "window" changes
  // identity; drops them when the child goes. `extensions` must outlive
  // this object.
  void ensure(const Control& page, const TundelExtensionList& extensions);
  // Disposes every service.
  void clear();

  ServiceRegistry* registry() const { return registry_.get(); }
  ServiceBinding* windowBinding() const { return window_.get(); }

 private:
  std::unique_ptr<ServiceRegistry> registry_;
  Value registryUid_;
  std::unique_ptr<ServiceBinding> window_;
  // The window control last tried, bound or not: one that has no service
  // is not tried again on every page change.
  std::weak_ptr<Control> windowTried_;
};

}  // namespace tundel
