/*
 * Builds and runs the service for one control: the constructor creates it through the extensions,
 * calls init(), then subscribes update() to control changes; the destructor unsubscribes first, so
 * no update() follows dispose().
 */
#include "tundel/services/service_binding.h"

#include "tundel/services/tundel_service.h"

#include <stdexcept>

namespace tundel {

ServiceBinding::ServiceBinding(const TundelExtensionList& extensions, ControlRef control)
    : control_(std::move(control)) {
  service_ = createService(extensions, control_);
  if (!service_) throw std::runtime_error("Unknown service: " + control_->type());
  service_->init();
  // Listening only after init(): update() never precedes it.
  listener_ = control_->addListener([service = service_.get()] { service->update(); });
}

ServiceBinding::~ServiceBinding() {
  control_->removeListener(listener_);
  service_->dispose();
}

}  // namespace tundel
