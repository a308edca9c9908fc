// Responsive numbers: a value that changes with the page width at named
// breakpoints ("xs", "sm", "md", ...). ResponsiveRow and its cells' "col"
// use them. Read next: tundel/controls/responsive_row_control.h.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tundel {

class Control;
class Value;

// Breakpoint name to value in the wire map's order (on equal thresholds the
// later entry wins); the empty name holds the value that applies when no
// named breakpoint does.
using ResponsiveNumber = std::vector<std::pair<std::string, double>>;
// Breakpoint name to the page width from which it applies.
using Breakpoints = std::map<std::string, double>;

// A number applies at every width; a map's keys become names and its values
// numbers (a non-number counts as 0); without an empty-name entry the
// default fills it. Anything else is the default at every width.
ResponsiveNumber parseResponsiveNumber(const Value& value, double defaultValue);
ResponsiveNumber getResponsiveNumber(const Control& control, std::string_view name, double defaultValue);

// The default table, with "breakpoints" entries (numbers only) over it.
Breakpoints getBreakpoints(const Control& control);

// The value of the breakpoint with the highest threshold at most `width`
// (on equal thresholds the later name), else the empty name's value.
double resolveResponsiveNumber(const ResponsiveNumber& number, const Breakpoints& breakpoints, double width);

// The width of a cell spanning `span` of `columns` grid columns in `width`
// with `spacing` between columns; never negative.
double responsiveCellWidth(double width, double columns, double spacing, double span);

}  // namespace tundel
