// Back requests (the system back button, Escape at the root) go to the
// innermost router that asks for them: a root dispatcher offers each to its
// callbacks and to the child dispatchers that took priority, last first.
#pragma once

#include <functional>
#include <vector>

namespace ui {

class BackButtonDispatcher {
 public:
  virtual ~BackButtonDispatcher();
  // Returns an id for removeCallback; callbacks return whether they handled it.
  int addCallback(std::function<bool()> callback);
  void removeCallback(int id);
  // Offers a back request: children with priority first (latest first), then
  // the callbacks (latest first). False when nobody handled it.
  bool invokeCallback();

 protected:
  friend class ChildBackButtonDispatcher;
  void addChild(class ChildBackButtonDispatcher& child);
  void removeChild(class ChildBackButtonDispatcher& child);

 private:
  struct Callback {
    int id;
    std::function<bool()> fn;
  };
  std::vector<Callback> callbacks_;
  std::vector<class ChildBackButtonDispatcher*> children_;
  int nextId_ = 1;
};

class RootBackButtonDispatcher final : public BackButtonDispatcher {};

// A nested router's dispatcher: it gets back requests once it takes priority.
class ChildBackButtonDispatcher final : public BackButtonDispatcher {
 public:
  explicit ChildBackButtonDispatcher(BackButtonDispatcher& parent) : parent_(&parent) {}
  ~ChildBackButtonDispatcher() override;
  void takePriority();
  void releasePriority();

 private:
  BackButtonDispatcher* parent_;
  bool hasPriority_ = false;
};

}  // namespace ui
