// A value that depends on the interaction states a component is in (the
// colour of a button while pressed, its elevation while hovered). Themes and
// component styles hold these; components resolve them against their
// current WidgetStates each build. A resolution may be empty, which means
// "use the next source" (widget style, then theme, then defaults).
#pragma once

#include "ui/foundation/widget_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

template <class T>
class WidgetStateProperty {
 public:
  using Resolver = std::function<std::optional<T>(WidgetStates)>;

  WidgetStateProperty() = default;
  explicit WidgetStateProperty(Resolver resolver) : resolver_(std::make_shared<const Resolver>(std::move(resolver))) {}

  // The same value in every state.
  static WidgetStateProperty all(T value) {
    auto p = WidgetStateProperty([value](WidgetStates) -> std::optional<T> { return value; });
    p.constant_ = std::make_shared<const T>(std::move(value));
    return p;
  }
  // The value of the first listed state that is active, else `otherwise`.
  // The order of the list decides between simultaneous states.
  static WidgetStateProperty byState(std::vector<std::pair<WidgetState, T>> entries,
                                     std::optional<T> otherwise = std::nullopt) {
    return WidgetStateProperty([entries = std::move(entries), otherwise](WidgetStates states) -> std::optional<T> {
      for (const auto& [state, value] : entries)
        if (states.contains(state)) return value;
      return otherwise;
    });
  }

  bool isSet() const { return resolver_ != nullptr; }
  std::optional<T> resolve(WidgetStates states) const {
    if (!resolver_) return std::nullopt;
    return (*resolver_)(states);
  }

  // Constants compare by value, other properties by identity: a widget
  // rebuilt with the same style object is unchanged.
  friend bool operator==(const WidgetStateProperty& a, const WidgetStateProperty& b) {
    if (a.constant_ && b.constant_) return *a.constant_ == *b.constant_;
    return a.resolver_ == b.resolver_;
  }

 private:
  std::shared_ptr<const Resolver> resolver_;
  std::shared_ptr<const T> constant_;
};

// The first non-empty resolution among the sources, in order.
template <class T, class... Sources>
std::optional<T> resolveFirst(WidgetStates states, const Sources&... sources) {
  std::optional<T> out;
  ((out = out ? out : sources.resolve(states)), ...);
  return out;
}

}  // namespace ui
