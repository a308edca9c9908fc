// ControlSession: what the control tree needs from the backend session — the
// index of live controls, and the two messages a control sends on its own
// (a control event, an update of its properties). The session implements it;
// tests supply a recording fake. Read next: control.h, weak_value_map.h.
#pragma once

#include "tundel/models/weak_value_map.h"
#include "tundel/protocol/value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tundel {

class ControlSession {
 public:
  ControlSession();
  virtual ~ControlSession();
  ControlSession(const ControlSession&) = delete;
  ControlSession& operator=(const ControlSession&) = delete;

  // Every live control by id, without owning any.
  WeakValueMap& controlsIndex() { return controlsIndex_; }
  const WeakValueMap& controlsIndex() const { return controlsIndex_; }

  // Sends a control-event message {"target", "name", "data"} as it stands,
  // without checking the control's subscription (Control::triggerEvent does).
  virtual void sendControlEvent(int64_t target, const std::string& name, const Value& data) = 0;

  // Sends an update-control message {"id", "props"}.
  virtual void sendUpdateControl(int64_t id, const ValueMap& props) = 0;

  // Records a local change of control `id`: merges `props` into it (notifying
  // its listeners only when `notify`) and, when `python`, sends the same props
  // to the backend. Does nothing when the control is gone.
  void updateControl(int64_t id, const ValueMap& props, bool notify = false, bool python = true);

  // Controls reach the session through this; it expires when the session
  // retires, so a control outliving its session never calls into it.
  std::weak_ptr<ControlSession*> anchor() const { return anchor_; }

 protected:
  // Cuts the controls' link to this session. A derived session calls it at
  // the start of its own teardown, before its members go; the destructor
  // calls it in any case.
  void retire() { anchor_.reset(); }

 private:
  std::shared_ptr<ControlSession*> anchor_;
  WeakValueMap controlsIndex_;
};

}  // namespace tundel
