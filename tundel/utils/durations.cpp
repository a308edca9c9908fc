/*
 * Reads duration, date-time and time-of-day properties. parseDuration returns a native duration
 * value unchanged. Otherwise it builds a microsecond total from a count of `unit`, or from a map
 * of named parts, through addScaled; that step checks each multiply and add for int64 overflow and
 * makes the caller return the default. getDateTime and getTimeOfDay accept only null or their own
 * value kind, and throw ControlTypeError for any other kind with a message built by
 * throwWrongKind.
 */
#include "tundel/utils/durations.h"

#include <array>

#include "tundel/models/control.h"
#include "tundel/models/control_error.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Microseconds in one unit; an hour is 3,600,000,000. The LL literals keep the larger products in
// 64 bits. The trailing return covers values outside the enumeration.
constexpr int64_t microsecondsPer(DurationUnit unit) {
  switch (unit) {
    case DurationUnit::microseconds:
      return 1;
    case DurationUnit::milliseconds:
      return 1000;
    case DurationUnit::seconds:
      return 1000 * 1000;
    case DurationUnit::minutes:
      return 60LL * 1000 * 1000;
    case DurationUnit::hours:
      return 60LL * 60 * 1000 * 1000;
    case DurationUnit::days:
      return 24LL * 60 * 60 * 1000 * 1000;
  }
  return 1;
}

// count * unit added to total, or false when it overflows: a backend sending
// absurd counts gets the default rather than a wrapped-around duration.
bool addScaled(int64_t& total, int64_t count, DurationUnit unit) {
  int64_t scaled = 0;
  // On a failed add, total may hold a wrapped value, but every caller returns the default at once.
  if (__builtin_mul_overflow(count, microsecondsPer(unit), &scaled)) return false;
  return !__builtin_add_overflow(total, scaled, &total);
}

// Same wording as Control::get's type errors.
[[noreturn]] void throwWrongKind(const Control& control, std::string_view name, const char* expected,
                                 const Value& value) {
  // Message shape: "<type>(<id>).<name>: expected DateTime, got <kind> <debug text>".
  throw ControlTypeError(control.type() + "(" + std::to_string(control.id()) + ")." + std::string(name) +
                         ": expected " + expected + ", got " + value.typeName() + " " + value.debugString());
}

}  // namespace

std::optional<Duration> parseDuration(const Value& value, std::optional<Duration> defaultValue, DurationUnit unit) {
  // A native duration ignores `unit`.
  if (auto d = value.asDuration()) return *d;
  int64_t total = 0;
  if (value.isNumber()) {
    // 1500 counted in milliseconds becomes 1,500,000 microseconds.
    if (!addScaled(total, parseInt(value, 0), unit)) return defaultValue;
    return Duration{total};
  }
  if (value.isMap()) {
    static constexpr std::array<std::pair<std::string_view, DurationUnit>, 6> kParts{{
        {"days", DurationUnit::days},
        {"hours", DurationUnit::hours},
        {"minutes", DurationUnit::minutes},
        {"seconds", DurationUnit::seconds},
        {"milliseconds", DurationUnit::milliseconds},
        {"microseconds", DurationUnit::microseconds},
    }};
    // Missing keys read as 0, so {"seconds": 2, "milliseconds": 250} gives 2,250,000. Any
    // overflowing part discards the whole map.
    for (const auto& [key, partUnit] : kParts)
      if (!addScaled(total, parseInt(value[key], 0), partUnit)) return defaultValue;
    return Duration{total};
  }
  // Texts, booleans, null and lists give the default.
  return defaultValue;
}

std::optional<Duration> getDuration(const Control& control, std::string_view name, std::optional<Duration> defaultValue,
                                    DurationUnit unit) {
  return parseDuration(rawProperty(control, name), defaultValue, unit);
}

std::optional<QDateTime> getDateTime(const Control& control, std::string_view name,
                                     std::optional<QDateTime> defaultValue) {
  const Value value = rawProperty(control, name);
  // Null is checked before the kind, so a null property never throws.
  if (value.isNull()) return defaultValue;
  const DateTime* dt = value.asDateTime();
  if (!dt) throwWrongKind(control, name, "DateTime", value);
  // Millisecond precision is what QDateTime keeps.
  return QDateTime::fromMSecsSinceEpoch(dt->microsecondsSinceEpoch / 1000, Qt::UTC).toLocalTime();
}

std::optional<TimeOfDay> getTimeOfDay(const Control& control, std::optional<TimeOfDay> defaultValue) {
  // Always reads the property named "value".
  const Value value = rawProperty(control, "value");
  if (value.isNull()) return defaultValue;
  const TimeOfDay* t = value.asTimeOfDay();
  if (!t) throwWrongKind(control, "value", "TimeOfDay", value);
  return *t;
}

}  // namespace tundel
