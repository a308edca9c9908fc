// The one enumeration decoder: a table of (wire name, value) pairs per
// enumeration, looked up without regard to letter case. The named decoders
// (text_enums.h, painting_enums.h, layout_enums.h, widget_enums.h) are each a
// table plus this lookup.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tundel/protocol/value.h"
#include "ui/foundation/names.h"

namespace tundel {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

using ui::namesEqualIgnoringCase;

// The first value whose name equals `text` ignoring case; the default for no match.
template <class E>
std::optional<E> parseEnum(std::span<const EnumName<E>> table, std::string_view text,
                           std::optional<E> defaultValue = std::nullopt) {
  for (const auto& entry : table)
    if (namesEqualIgnoringCase(entry.name, text)) return entry.value;
  return defaultValue;
}

// The same for a wire value: anything but a text (null included) gives the default.
template <class E>
std::optional<E> parseEnum(std::span<const EnumName<E>> table, const Value& value,
                           std::optional<E> defaultValue = std::nullopt) {
  const std::string* text = value.asString();
  if (!text) return defaultValue;
  return parseEnum(table, std::string_view(*text), defaultValue);
}

// The same with a plain default, for enumerations that always have one.
template <class E>
E parseEnum(std::span<const EnumName<E>> table, const Value& value, E defaultValue) {
  return *parseEnum(table, value, std::optional<E>(defaultValue));
}

// The wire name of a value (the first listed), or empty when the table lacks it.
template <class E>
std::string_view enumName(std::span<const EnumName<E>> table, E value) {
  for (const auto& entry : table)
    if (entry.value == value) return entry.name;
  return {};
}

}  // namespace tundel
