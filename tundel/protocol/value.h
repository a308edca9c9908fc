// Value: one decoded protocol value (null, bool, integer, double, string,
// bytes, list, insertion-ordered map, date-time, time of day, duration or a
// control). Payloads are shared, so copies are cheap; a shared container is
// never changed in place (mutableList/mutableMap unshare it first). A short
// string is kept inline instead: copying it costs less than sharing it.
// Read next: value_map.h, msgpack_decoder.h.
#pragma once

#include <QByteArray>

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tundel {

class Control;
class Value;
class ValueMap;
using ValueList = std::vector<Value>;
using Bytes = QByteArray;

// An instant with microsecond precision; `isUtc` tells whether it reads as
// UTC or as local time (both encode as the UTC instant).
struct DateTime {
  int64_t microsecondsSinceEpoch = 0;
  bool isUtc = true;
  bool operator==(const DateTime&) const = default;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  bool operator==(const TimeOfDay&) const = default;
};

struct Duration {
  int64_t microseconds = 0;
  static constexpr Duration fromMilliseconds(int64_t ms) { return {ms * 1000}; }
  static constexpr Duration fromSeconds(int64_t s) { return {s * 1000000}; }
  constexpr int64_t milliseconds() const { return microseconds / 1000; }
  auto operator<=>(const Duration&) const = default;
};

class Value {
 public:
  enum class Type : uint8_t {
    Null, Bool, Int, Double, String, Bytes, List, Map, DateTime, TimeOfDay, Duration, Control
  };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T i) : data_(static_cast<int64_t>(i)) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : Value(std::string_view(s)) {}
  Value(std::string_view s);
  Value(std::string s);
  Value(Bytes b);
  Value(ValueList l);
  Value(ValueMap m);
  Value(DateTime d) : data_(d) {}
  Value(TimeOfDay t) : data_(t) {}
  Value(Duration d) : data_(d) {}
  Value(std::shared_ptr<Control> c);

  Type type() const { return data_.index() == kInlineString ? Type::String : static_cast<Type>(data_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Bool; }
  bool isInt() const { return type() == Type::Int; }
  bool isDouble() const { return type() == Type::Double; }
  bool isNumber() const { return isInt() || isDouble(); }
  bool isString() const { return type() == Type::String; }
  bool isBytes() const { return type() == Type::Bytes; }
  bool isList() const { return type() == Type::List; }
  bool isMap() const { return type() == Type::Map; }
  bool isControl() const { return type() == Type::Control; }

  // Typed access; each returns nullptr (or the fallback) when the value is
  // of another kind. Numbers convert between int and double.
  const bool* asBool() const { return std::get_if<bool>(&data_); }
  const int64_t* asInt() const { return std::get_if<int64_t>(&data_); }
  const double* asDouble() const { return std::get_if<double>(&data_); }
  const std::string* asString() const;
  const Bytes* asBytes() const;
  const ValueList* asList() const;
  const ValueMap* asMap() const;
  const DateTime* asDateTime() const { return std::get_if<DateTime>(&data_); }
  const TimeOfDay* asTimeOfDay() const { return std::get_if<TimeOfDay>(&data_); }
  const Duration* asDuration() const { return std::get_if<Duration>(&data_); }
  const std::shared_ptr<Control>* asControl() const { return std::get_if<std::shared_ptr<Control>>(&data_); }

  // Writable access for in-place edits of the control tree; nullptr when this
  // is not a list (map). A payload shared with other copies is cloned first,
  // so those copies keep what they saw.
  ValueList* mutableList();
  ValueMap* mutableMap();

  bool toBool(bool fallback = false) const;
  int64_t toInt(int64_t fallback = 0) const;
  double toDouble(double fallback = 0) const;
  std::string toString(std::string fallback = {}) const;

  // Map lookup; null when this is not a map or the key is absent.
  const Value& operator[](std::string_view key) const;

  // The type's name, as used in diagnostics ("int", "String", "Map"...).
  const char* typeName() const;
  // A readable rendering for diagnostics: maps as {k: v, ...}, lists as [a, b].
  std::string debugString() const;

  // Deep equality; controls compare by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  // The alternatives follow Type; a string within the library's small-string
  // capacity takes the last one, so that it needs no allocation at all.
  std::variant<std::monostate, bool, int64_t, double, std::shared_ptr<const std::string>,
               std::shared_ptr<const Bytes>, std::shared_ptr<ValueList>,
               std::shared_ptr<ValueMap>, DateTime, TimeOfDay, Duration,
               std::shared_ptr<Control>, std::string>
      data_;
  static constexpr size_t kInlineString = 12;
};

// A null value to return by reference from lookups that find nothing.
const Value& nullValue();

}  // namespace tundel

#include "tundel/protocol/value_map.h"
