// SharedOptional<T>: an optional value kept behind one shared pointer, for
// members that are large and rarely set (a decoration's gradient, a text
// style's shadows). Unset, it costs a pointer pair and no allocation; copies
// share the value. It reads like std::optional; writing through a non-const
// object copies a shared value first, as Qt's implicitly shared types do.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace ui {

template <typename T>
class SharedOptional {
  template <typename U>
  static constexpr bool kConvertible =
      !std::is_same_v<std::remove_cvref_t<U>, SharedOptional> &&
      !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
      !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> && std::is_constructible_v<T, U&&>;
  template <typename U>
  static constexpr bool kComparable = !std::is_same_v<U, SharedOptional> && !std::is_same_v<U, std::nullopt_t> &&
                                      !std::is_same_v<U, std::optional<T>>;

 public:
  SharedOptional() = default;
  SharedOptional(std::nullopt_t) {}
  template <typename U = T>
    requires kConvertible<U>
  SharedOptional(U&& value) : value_(std::make_shared<T>(std::forward<U>(value))) {}
  SharedOptional(const std::optional<T>& value) {
    if (value) value_ = std::make_shared<T>(*value);
  }
  SharedOptional(std::optional<T>&& value) {
    if (value) value_ = std::make_shared<T>(std::move(*value));
  }
  template <typename U>
    requires(!std::is_same_v<U, T> && std::is_constructible_v<T, const U&>)
  SharedOptional(const std::optional<U>& value) {
    if (value) value_ = std::make_shared<T>(*value);
  }

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return value_ != nullptr; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }
  T& operator*() { return *detach(); }
  T* operator->() { return detach(); }
  const T& value() const {
    if (!value_) throw std::bad_optional_access();
    return *value_;
  }
  template <typename U>
  T value_or(U&& fallback) const {
    return value_ ? *value_ : T(std::forward<U>(fallback));
  }
  void reset() { value_.reset(); }
  template <typename... Args>
  T& emplace(Args&&... args) {
    value_ = std::make_shared<T>(std::forward<Args>(args)...);
    return *value_;
  }
  operator std::optional<T>() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }

  friend bool operator==(const SharedOptional& a, const SharedOptional& b) {
    return a.value_ == b.value_ || (a.value_ && b.value_ && *a.value_ == *b.value_);
  }
  friend bool operator==(const SharedOptional& a, std::nullopt_t) { return !a.value_; }
  friend bool operator==(const SharedOptional& a, const std::optional<T>& b) {
    return a.value_ ? b && *a.value_ == *b : !b;
  }
  template <typename U>
    requires(kComparable<U>)
  friend bool operator==(const SharedOptional& a, const U& b) {
    return a.value_ && *a.value_ == b;
  }

 private:
  // Writes go to a value of our own: others sharing it keep theirs.
  T* detach() {
    if (value_ && value_.use_count() > 1) value_ = std::make_shared<T>(std::as_const(*value_));
    return value_.get();
  }

  std::shared_ptr<T> value_;
};

}  // namespace ui
