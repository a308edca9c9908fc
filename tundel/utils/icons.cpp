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
  if (set == IconSet::material) {
    auto t = materialTable();
    auto it = std::lower_bound(t.begin(), t.end(), name, [](const IconTableEntry& e, std::string_view n) {
      return std::string_view(e.name) < n;
    });
    if (it == t.end() || std::string_view(it->name) != name) return std::nullopt;
    return iconCode(set, int(it - t.begin()));
  }
  auto t = iosTable();
  auto it = std::lower_bound(t.begin(), t.end(), name,
                             [](const char* entry, std::string_view n) { return std::string_view(entry) < n; });
  if (it == t.end() || std::string_view(*it) != name) return std::nullopt;
  return iconCode(set, int(it - t.begin()));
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
