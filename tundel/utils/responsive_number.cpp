/*
 * Builds responsive numbers from property values, reads the breakpoint table and picks a value for
 * a page width. parseResponsiveNumber and getBreakpoints produce the two inputs that
 * resolveResponsiveNumber combines.
 */
#include "tundel/utils/responsive_number.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/utils/numbers.h"

#include <algorithm>

namespace tundel {

ResponsiveNumber parseResponsiveNumber(const Value& value, double defaultValue) {
  ResponsiveNumber number;
  if (value.isNumber()) {
    number.emplace_back("", parseDouble(value, defaultValue));
  } else if (const ValueMap* map = value.asMap()) {
    // A non-number map value becomes 0, not the default; only a missing empty-name entry gets the
    // default.
    for (const auto& [key, v] : *map) number.emplace_back(key, v.isNumber() ? parseDouble(v, 0.0) : 0.0);
  }
  if (std::none_of(number.begin(), number.end(), [](const auto& entry) { return entry.first.empty(); }))
    number.emplace_back("", defaultValue);
  return number;
}

ResponsiveNumber getResponsiveNumber(const Control& control, std::string_view name, double defaultValue) {
  return parseResponsiveNumber(rawProperty(control, name), defaultValue);
}

Breakpoints getBreakpoints(const Control& control) {
  Breakpoints breakpoints;
  for (const auto& [name, width] : TundelBackend::sizeBreakpoints()) breakpoints[name] = width;
  if (const ValueMap* map = rawProperty(control, "breakpoints").asMap())
    for (const auto& [key, v] : *map)
      if (v.isNumber()) breakpoints[std::string(key)] = parseDouble(v, 0.0);
  return breakpoints;
}

double resolveResponsiveNumber(const ResponsiveNumber& number, const Breakpoints& breakpoints, double width) {
  double best = 0;
  double result = 0;
  for (const auto& [name, value] : number)
    if (name.empty()) result = value;
  for (const auto& [name, value] : number) {
    if (name.empty()) continue;
    const auto threshold = breakpoints.find(name);
    // Unknown names and thresholds above the width are skipped, and < rather than <= lets a later
    // entry with an equal threshold win. With sm 576 and md 768, {"":1, sm:6, md:4} gives 6 at
    // width 700 and 1 at width 500.
    if (threshold == breakpoints.end() || threshold->second > width || threshold->second < best) continue;
    best = threshold->second;
    result = value;
  }
  return result;
}

double responsiveCellWidth(double width, double columns, double spacing, double span) {
  if (columns <= 0) return 0;
  // With width 1000, 12 columns, spacing 10 and span 6: (1000 - 110) / 12 * 6 + 50 = 495.
  return std::max(0.0, (width - (columns - 1) * spacing) / columns * span + (span - 1) * spacing);
}

}  // namespace tundel
