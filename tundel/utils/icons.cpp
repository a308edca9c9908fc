/*
 * Maps between icon codes, icon names and font glyphs using the two generated icon tables.
 * iconDataForCode splits a code into the set number (bits 16 to 23) and a table position (low 16
 * bits), then returns that entry's font family and ligature. iconCodeForName goes the other way,
 * packing the matching entry's index with iconCode. parseIconData and getIconData accept only
 * numeric values within 24 bits and pass them to a resolver, which is iconDataForCode by default.
 */
#include "tundel/utils/icons.h"

#include <algorithm>
#include <span>
#include <string>

#include "tundel/utils/icon_tables.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

std::span<const IconTableEntry> materialTable() { return {kMaterialIconTable, kMaterialIconCount}; }
std::span<const IconTableEntry> iosTable() { return {kIosIconTable, kIosIconCount}; }

}  // namespace

std::optional<ui::IconData> iconDataForCode(int64_t code) {
  // Rejecting codes above 0xFFFFFF keeps the set number to bits 16 to 23.
  if (code < 0 || code > 0xFFFFFF) return std::nullopt;
  const size_t index = size_t(code & 0xFFFF);
  // Example: 0x020010 gives set 2 (iOS-style) and index 16. Any set number without a case reaches
  // the final return and gives nothing.
  switch (IconSet(code >> 16)) {
    case IconSet::material: {
      if (index >= materialTable().size()) return std::nullopt;
      const IconTableEntry& e = materialTable()[index];
      // The entry's style value (0 to 3) picks one of the four material font families.
      return ui::IconData{std::string(kMaterialIconFamilies[e.style]), std::string(e.ligature)};
    }
    case IconSet::ios: {
      // A position whose name the font lacks draws nothing rather than the
      // neighbour's glyph.
      if (index >= iosTable().size() || !iosTable()[index].ligature) return std::nullopt;
      return ui::IconData{std::string(kIosIconFamily), std::string(iosTable()[index].ligature)};
    }
  }
  return std::nullopt;
}

std::optional<int64_t> iconCodeForName(IconSet set, std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (set == IconSet::material) {
    // Sorted by name.
    const auto table = materialTable();
    // lower_bound returns the first entry not less than the name, so equality still has to be
    // checked below.
    auto it = std::lower_bound(table.begin(), table.end(), name,
                               [](const IconTableEntry& e, std::string_view n) { return std::string_view(e.name) < n; });
    if (it == table.end() || it->name != name) return std::nullopt;
    return iconCode(set, int(it - table.begin()));
  }
  // The iOS-style table has unnamed gaps, so it is searched in order.
  const auto table = iosTable();
  // A linear scan in which the first entry with the name wins.
  auto it = std::find_if(table.begin(), table.end(), [&](const IconTableEntry& e) { return e.name == name; });
  if (it == table.end()) return std::nullopt;
  return iconCode(set, int(it - table.begin()));
}

std::optional<ui::IconData> parseIconData(const Value& value, const IconResolver& resolver) {
  if (!value.isNumber()) return std::nullopt;
  const std::optional<int64_t> code = parseInt(value);
  // An empty resolver gives nothing instead of calling an empty std::function, which would throw.
  if (!code || *code < 0 || *code > 0xFFFFFF || !resolver) return std::nullopt;
  return resolver(*code);
}

std::optional<ui::IconData> getIconData(const Control& control, std::string_view name, const IconResolver& resolver) {
  return parseIconData(rawProperty(control, name), resolver);
}

}  // namespace tundel
