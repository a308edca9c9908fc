#include "tundel/utils/icons.h"

#include <algorithm>
#include <span>
#include <string>

#include "tundel/utils/icon_tables.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

std::span<const IconTableEntry> materialTable() { return {kMaterialIconTable, kMaterialIconCount}; }
std::span<const char* const> iosTable() { return {kIosIconTable, kIosIconCount}; }

}  // namespace

std::optional<ui::IconData> iconDataForCode(int64_t code) {
  if (code < 0 || code > 0xFFFFFF) return std::nullopt;
  const size_t index = size_t(code & 0xFFFF);
  switch (IconSet(code >> 16)) {
    case IconSet::material: {
      if (index >= materialTable().size()) return std::nullopt;
      const IconTableEntry& e = materialTable()[index];
      return ui::IconData{std::string(kMaterialIconFamilies[e.style]), std::string(e.ligature)};
    }
    case IconSet::ios:
      if (index >= iosTable().size()) return std::nullopt;
      return ui::IconData{std::string(kIosIconFamily), std::string(iosTable()[index])};
  }
  return std::nullopt;
}

std::optional<int64_t> iconCodeForName(IconSet set, std::string_view name) {
  // Both tables are sorted by name.
  const auto find = [&](auto table, auto nameOf) -> std::optional<int64_t> {
    auto it = std::lower_bound(table.begin(), table.end(), name,
                               [&](const auto& entry, std::string_view n) { return nameOf(entry) < n; });
    if (it == table.end() || nameOf(*it) != name) return std::nullopt;
    return iconCode(set, int(it - table.begin()));
  };
  if (set == IconSet::material)
    return find(materialTable(), [](const IconTableEntry& e) { return std::string_view(e.name); });
  return find(iosTable(), [](const char* entry) { return std::string_view(entry); });
}

std::optional<ui::IconData> parseIconData(const Value& value, const IconResolver& resolver) {
  if (!value.isNumber()) return std::nullopt;
  const std::optional<int64_t> code = parseInt(value);
  if (!code || *code < 0 || *code > 0xFFFFFF || !resolver) return std::nullopt;
  return resolver(*code);
}

std::optional<ui::IconData> getIconData(const Control& control, std::string_view name, const IconResolver& resolver) {
  return parseIconData(rawProperty(control, name), resolver);
}

}  // namespace tundel
