// The method-invocation side of a control: its handlers and the waiter that
// calls made before the first handler block on. Allocated on first use, since
// most controls never take a method call. Internal to tundel/models.
#pragma once

#include "tundel/models/control.h"

#include <QObject>

#include <memory>
#include <vector>

namespace tundel {

// A one-shot completion: calls waiting for a first listener await
// `completed`. Shared by the waiting calls, so it outlives a released control.
class FirstListenerWaiter : public QObject {
  Q_OBJECT

 public:
  bool isCompleted() const { return completed_; }
  void complete() {
    if (completed_) return;
    completed_ = true;
    Q_EMIT completed();
  }

 Q_SIGNALS:
  void completed();

 private:
  bool completed_ = false;
};

struct InvokeMethodRegistry {
  struct Entry {
    ListenerId id;
    InvokeMethodHandler handler;
  };
  std::vector<Entry> listeners;
  // Bumped on every change of `listeners`; a call running the handlers
  // checks it to refuse a list that changed under it.
  uint64_t version = 0;
  std::shared_ptr<FirstListenerWaiter> waiter;
};

}  // namespace tundel
