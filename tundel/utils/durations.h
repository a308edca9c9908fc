// Durations, date-times and times of day from property values. A duration may
// come as a count of some unit or as a map of parts ({"seconds": 2,
// "milliseconds": 250}); date-times and times of day only as their msgpack
// extension values. Read next: numbers.h.
#pragma once

#include <QDateTime>
#include <optional>
#include <string_view>

#include "tundel/protocol/value.h"

namespace tundel {

class Control;

enum class DurationUnit { microseconds, milliseconds, seconds, minutes, hours, days };

// A number (read with parseInt, default 0) counts `unit`s; a map sums its
// "days", "hours", "minutes", "seconds", "milliseconds" and "microseconds"
// (each read with parseInt, default 0); a duration value is itself; anything
// else, or a total an int64 of microseconds cannot hold, gives the default.
std::optional<Duration> parseDuration(const Value& value, std::optional<Duration> defaultValue = std::nullopt,
                                      DurationUnit unit = DurationUnit::milliseconds);
std::optional<Duration> getDuration(const Control& control, std::string_view name,
                                    std::optional<Duration> defaultValue = std::nullopt,
                                    DurationUnit unit = DurationUnit::milliseconds);

// The property as local time; the default when absent or null. Throws
// ControlTypeError when it holds a value of another kind.
std::optional<QDateTime> getDateTime(const Control& control, std::string_view name,
                                     std::optional<QDateTime> defaultValue = std::nullopt);
// The "value" property as a time of day; the default when absent or null.
// Throws ControlTypeError when it holds a value of another kind.
std::optional<TimeOfDay> getTimeOfDay(const Control& control, std::optional<TimeOfDay> defaultValue = std::nullopt);

}  // namespace tundel
