// Lenient scalar decoders: numbers, booleans and lists as the backend may send
// them (an integer as a double or a text, a boolean as a text). Every decoder
// returns the caller's default for a value it cannot read, never throws.
// Read next: durations.h, enum_table.h, colors.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tundel/protocol/value.h"

namespace tundel {

class Control;

// The text a value reads as when a decoder falls back to parsing text: a
// string itself, numbers and booleans in their usual spelling, anything else
// its diagnostic rendering.
std::string valueText(const Value& value);
// `text` without surrounding white space (space, tab, line breaks).
std::string_view trimmedText(std::string_view text);
// `text` with its ASCII letters in lower case.
std::string lowerCaseText(std::string_view text);

// Integer: itself; double: truncated toward zero (default when not finite or
// out of range); null: the default; anything else: its text as a decimal
// integer (surrounding spaces allowed), or the default.
std::optional<int64_t> parseInt(const Value& value, std::optional<int64_t> defaultValue = std::nullopt);
// Double: itself; integer: converted; a text equal to "inf" in any case:
// positive infinity; null: the default; anything else: its text as a double,
// or the default.
std::optional<double> parseDouble(const Value& value, std::optional<double> defaultValue = std::nullopt);
// Boolean: itself; null: the default; anything else: true exactly when its
// text in lower case is "true" (so 1 and "yes" are false).
std::optional<bool> parseBool(const Value& value, std::optional<bool> defaultValue = std::nullopt);

// Non-optional forms for callers that always have a default.
inline int64_t parseInt(const Value& value, int64_t defaultValue) {
  return *parseInt(value, std::optional(defaultValue));
}
inline int64_t parseInt(const Value& value, int defaultValue) { return parseInt(value, int64_t(defaultValue)); }
inline double parseDouble(const Value& value, double defaultValue) {
  return *parseDouble(value, std::optional(defaultValue));
}
inline bool parseBool(const Value& value, bool defaultValue) { return *parseBool(value, std::optional(defaultValue)); }

// A length, coordinate or factor: parseDouble, with NaN read as the default
// too (NaN would poison every layout and paint sum it enters).
double parseLength(const Value& value, double defaultValue);
// The same without a default: nothing for a value that is unreadable or NaN.
std::optional<double> parseLength(const Value& value);

// A list with `decode` applied to every item; nothing when the value is not a
// list. `decode` maps (const Value&) to the item type.
template <class Decode>
auto parseList(const Value& value, Decode decode)
    -> std::optional<std::vector<decltype(decode(std::declval<const Value&>()))>> {
  const ValueList* list = value.asList();
  if (!list) return std::nullopt;
  std::vector<decltype(decode(std::declval<const Value&>()))> out;
  out.reserve(list->size());
  for (const Value& item : *list) out.push_back(decode(item));
  return out;
}

// The raw property for a decoder: components read as their body, a missing
// key as null. Never throws.
Value rawProperty(const Control& control, std::string_view name);
// The text of an optional property (a label): valueText of it, or "" when it
// is missing or null, so that the absence never reads as "null".
std::string optionalText(const Control& control, std::string_view name);

// Control forms of the lenient decoders (the typed getInt/getDouble/getBool of
// Control throw on a wrong kind; these do not).
std::optional<int64_t> getParsedInt(const Control& control, std::string_view name,
                                    std::optional<int64_t> defaultValue = std::nullopt);
std::optional<double> getParsedDouble(const Control& control, std::string_view name,
                                      std::optional<double> defaultValue = std::nullopt);
std::optional<bool> getParsedBool(const Control& control, std::string_view name,
                                  std::optional<bool> defaultValue = std::nullopt);

}  // namespace tundel
