// TundelService: a control with no visual form (the window, the clipboard,
// sensors...) served by an object that an extension creates for it. A
// ServiceBinding drives it: init() once, update() on every change of the
// control, dispose() last. Read next: service_binding.h, service_registry.h.
#pragma once

#include "tundel/models/control.h"

namespace tundel {

class TundelService {
 public:
  explicit TundelService(ControlRef control) : control_(std::move(control)) {}
  virtual ~TundelService() = default;
  TundelService(const TundelService&) = delete;
  TundelService& operator=(const TundelService&) = delete;

  const ControlRef& control() const { return control_; }

  // Registers the method handler, subscribes to platform sources and applies
  // the control's current properties.
  virtual void init() {}
  // Re-reads the control's properties and applies what changed.
  virtual void update() {}
  // Removes the method handler and cancels subscriptions and timers.
  virtual void dispose() {}

 private:
  ControlRef control_;
};

}  // namespace tundel
