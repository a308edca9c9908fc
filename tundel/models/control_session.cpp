/*
 * Creates the session's anchor and retires it on destruction, and applies a local property change
 * to an indexed control, optionally sending it to the backend.
 */
#include "tundel/models/control_session.h"

#include "tundel/models/control.h"

namespace tundel {

ControlSession::ControlSession() : anchor_(std::make_shared<ControlSession*>(this)) {}

ControlSession::~ControlSession() { retire(); }

void ControlSession::updateControl(int64_t id, const ValueMap& props, bool notify, bool python) {
  ControlRef control = controlsIndex_.get(id);
  if (!control) return;
  control->update(props, notify);
  if (python) sendUpdateControl(id, props);
}

}  // namespace tundel
