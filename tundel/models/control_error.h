// Errors raised by the control tree. Their messages travel as they stand: the
// session prints patch failures and returns method-call failures to the
// backend as the error text. Read next: control.h.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace tundel {

// Base of every failure of the tree (bad control map, bad patch, bad call).
class ControlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A typed read (`Control::get<T>`) met a value of another kind.
class ControlTypeError : public ControlError {
 public:
  using ControlError::ControlError;
};

// A patch that could not be applied; earlier operations stay applied.
class PatchError : public ControlError {
 public:
  using ControlError::ControlError;
};

// No invoke-method listener turned up within the call's time-out.
class InvokeMethodTimeout : public ControlError {
 public:
  InvokeMethodTimeout(const std::string& message, std::chrono::milliseconds timeout)
      : ControlError(message), timeout_(timeout) {}
  std::chrono::milliseconds timeout() const { return timeout_; }

 private:
  std::chrono::milliseconds timeout_;
};

}  // namespace tundel
