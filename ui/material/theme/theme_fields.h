// Field-by-field blending and merging of theme structs. A theme struct lists
// its fields once in `static auto fields(Self&)` (a std::tie); lerpFields()
// blends each with the toolkit's lerpValue where the type has one and
// switches at the midpoint where it has none (enums, cursors, flags);
// mergeFields() fills the unset fields of one from another.
#pragma once

#include "ui/animation/tween.h"
#include "ui/foundation/widget_state_property.h"

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ui::material {

template <class T>
T lerpField(const T& a, const T& b, double t);

// Both states resolved, then blended.
template <class T>
WidgetStateProperty<T> lerpStateProperty(const WidgetStateProperty<T>& a, const WidgetStateProperty<T>& b, double t) {
  if (!a.isSet() && !b.isSet()) return {};
  return WidgetStateProperty<T>([a, b, t](WidgetStates states) -> std::optional<T> {
    return lerpField(a.resolve(states), b.resolve(states), t);
  });
}

template <class T>
struct IsStateProperty : std::false_type {};
template <class T>
struct IsStateProperty<WidgetStateProperty<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
T lerpField(const T& a, const T& b, double t) {
  if (t == 0) return a;
  if (t == 1) return b;
  // Flags, counts and modes switch; converting them to numbers would blend.
  if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
    return t < 0.5 ? a : b;
  } else if constexpr (IsStateProperty<T>::value) {
    return lerpStateProperty(a, b, t);
  } else if constexpr (IsOptional<T>::value) {
    if (a && b) return lerpField(*a, *b, t);
    if constexpr (std::is_same_v<T, std::optional<Color>>) return lerpValue(a, b, t);
    return t < 0.5 ? a : b;
  } else if constexpr (requires { T::lerp(a, b, t); }) {
    return T::lerp(a, b, t);
  } else if constexpr (requires { lerpValue(a, b, t); }) {
    return lerpValue(a, b, t);
  } else {
    return t < 0.5 ? a : b;
  }
}

template <class T>
T lerpFields(const T& a, const T& b, double t) {
  T out = t < 0.5 ? a : b;
  auto o = T::fields(out);
  const auto x = T::fields(a);
  const auto y = T::fields(b);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((std::get<I>(o) = lerpField(std::get<I>(x), std::get<I>(y), t)), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(o)>>{});
  return out;
}

template <class T>
bool isFieldSet(const T& v) {
  if constexpr (IsStateProperty<T>::value) return v.isSet();
  else return bool(v);
}

// `primary` with each field it leaves unset taken from `fallback`.
template <class T>
T mergeFields(const T& primary, const T& fallback) {
  T out = primary;
  auto o = T::fields(out);
  const auto x = T::fields(fallback);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((isFieldSet(std::get<I>(o)) ? void() : void(std::get<I>(o) = std::get<I>(x))), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(o)>>{});
  return out;
}

}  // namespace ui::material
