// ServiceBinding: ties one control to the service object an extension
// creates for it, for as long as the binding lives. The page binds its
// "window" control with one; ServiceRegistry keeps one per service control.
#pragma once

#include "tundel/extensions/tundel_extension.h"
#include "tundel/models/control.h"

#include <memory>

namespace tundel {

class TundelService;

class ServiceBinding {
 public:
  // Creates the service through the first extension that knows the
  // control's type, starts it and follows the control's changes. Throws
  // std::runtime_error "Unknown service: <type>" when none does; an error
  // thrown by the service's init() passes through.
  ServiceBinding(const TundelExtensionList& extensions, ControlRef control);
  ~ServiceBinding();
  ServiceBinding(const ServiceBinding&) = delete;
  ServiceBinding& operator=(const ServiceBinding&) = delete;

  const ControlRef& control() const { return control_; }
  TundelService& service() const { return *service_; }

 private:
  ControlRef control_;
  std::shared_ptr<TundelService> service_;
  ListenerId listener_ = 0;
};

}  // namespace tundel
