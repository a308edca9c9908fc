// ServiceRegistry: keeps one service per visible control listed in a
// registry control's "_services", in step with that list: a control that
// joins gets its service, one that leaves (or turns invisible) loses it, one
// that stays keeps the same service object. The page owns one for its
// "_services" child. Read next: service_binding.h.
#pragma once

#include "tundel/services/service_binding.h"

#include <map>
#include <memory>

namespace tundel {

class ServiceRegistry {
 public:
  // Follows `registry` (not owned beyond this object) and synchronises once.
  // The extension list must outlive the registry.
  ServiceRegistry(const TundelExtensionList& extensions, ControlRef registry);
  // Disposes every service.
  ~ServiceRegistry();
  ServiceRegistry(const ServiceRegistry&) = delete;
  ServiceRegistry& operator=(const ServiceRegistry&) = delete;

  const ControlRef& control() const { return registry_; }
  // The service bound to the control with `id`, or null.
  TundelService* service(int64_t id) const;

 private:
  void synchronise();

  const TundelExtensionList& extensions_;
  ControlRef registry_;
  ListenerId listener_ = 0;
  std::map<int64_t, std::unique_ptr<ServiceBinding>> bindings_;
};

}  // namespace tundel
