/*
 * Lenient decoding of scalar property values. Each decoder tries the value's native kinds first,
 * settles null as the default, and only then falls back to parsing valueText as decimal text. The
 * Control forms fetch the property with rawProperty and pass it on unchanged.
 */
#include "tundel/utils/numbers.h"

#include <QString>
#include <charconv>
#include <cmath>

#include "tundel/models/control.h"
#include "tundel/utils/enum_table.h"

namespace tundel {

namespace {

// The value's text as a decimal T: surrounding spaces and one leading plus
// allowed, nothing else around the number.
template <class T>
std::optional<T> numberFromText(const Value& value) {
  // Kept in a named local because the trimmed view points into it. An integer reads as its decimal
  // text; a boolean reads as "true" or "false", which then fails to parse.
  const std::string text = valueText(value);
  std::string_view s = trimmedText(text);
  // Only one plus is stripped: "+5" gives 5, while "++5" and a lone "+" give nothing.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  T result{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
  // The whole trimmed text must be consumed, so "5px" or "1 2" give nothing.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return result;
}

}  // namespace

std::string valueText(const Value& value) {
  if (auto s = value.asString()) return *s;
  if (auto b = value.asBool()) return *b ? "true" : "false";
  if (auto i = value.asInt()) return std::to_string(*i);
  // Shortest round-trip form, as the backend would print it.
  if (auto d = value.asDouble()) return QString::number(*d, 'g', 17).toStdString();
  return value.debugString();
}

std::string_view trimmedText(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string lowerCaseText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::optional<int64_t> parseInt(const Value& value, std::optional<int64_t> defaultValue) {
  if (auto i = value.asInt()) return *i;
  if (auto d = value.asDouble()) {
    // Truncation toward zero; values an int64 cannot hold are not numbers we can use.
    if (!std::isfinite(*d) || std::abs(*d) >= 9.2e18) return defaultValue;
    return static_cast<int64_t>(*d);
  }
  // Null is settled before text parsing, so its diagnostic rendering is never parsed.
  if (value.isNull()) return defaultValue;
  if (auto i = numberFromText<int64_t>(value)) return i;
  return defaultValue;
}

std::optional<double> parseDouble(const Value& value, std::optional<double> defaultValue) {
  if (auto d = value.asDouble()) return *d;
  // Integers beyond 2^53 may lose precision in this conversion.
  if (auto i = value.asInt()) return static_cast<double>(*i);
  if (value.isNull()) return defaultValue;
  if (auto s = value.asString(); s && namesEqualIgnoringCase(*s, "inf")) return std::numeric_limits<double>::infinity();
  if (auto d = numberFromText<double>(value)) return d;
  return defaultValue;
}

std::optional<bool> parseBool(const Value& value, std::optional<bool> defaultValue) {
  if (auto b = value.asBool()) return *b;
  if (value.isNull()) return defaultValue;
  // Any non-null value yields a result here, never the default: 1 gives false, "TRUE" gives true.
  return namesEqualIgnoringCase(valueText(value), "true");
}

double parseLength(const Value& value, double defaultValue) {
  const double d = parseDouble(value, defaultValue);
  // A NaN double, or a text that from_chars reads as NaN, becomes the default.
  return std::isnan(d) ? defaultValue : d;
}

std::optional<double> parseLength(const Value& value) {
  const std::optional<double> d = parseDouble(value);
  if (d && std::isnan(*d)) return std::nullopt;
  return d;
}

Value rawProperty(const Control& control, std::string_view name) { return control.get<Value>(name); }

std::string optionalText(const Control& control, std::string_view name) {
  const Value value = rawProperty(control, name);
  return value.isNull() ? std::string() : valueText(value);
}

std::optional<int64_t> getParsedInt(const Control& control, std::string_view name,
                                    std::optional<int64_t> defaultValue) {
  return parseInt(rawProperty(control, name), defaultValue);
}
std::optional<double> getParsedDouble(const Control& control, std::string_view name,
                                      std::optional<double> defaultValue) {
  return parseDouble(rawProperty(control, name), defaultValue);
}
std::optional<bool> getParsedBool(const Control& control, std::string_view name, std::optional<bool> defaultValue) {
  return parseBool(rawProperty(control, name), defaultValue);
}

}  // namespace tundel
