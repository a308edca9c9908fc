// What a pushed route gives back: completed once with the value it was
// popped with (empty when it was removed or popped without one). Callbacks
// added after completion run at once.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class RouteFuture {
 public:
  bool isCompleted() const { return completed_; }
  const std::any& value() const { return value_; }
  void then(std::function<void(const std::any&)> fn) {
    if (completed_) fn(value_);
    else callbacks_.push_back(std::move(fn));
  }
  // Only the first completion counts.
  void complete(std::any value) {
    if (completed_) return;
    completed_ = true;
    value_ = std::move(value);
    auto callbacks = std::move(callbacks_);
    for (auto& fn : callbacks) fn(value_);
  }

 private:
  bool completed_ = false;
  std::any value_;
  std::vector<std::function<void(const std::any&)>> callbacks_;
};

}  // namespace ui
