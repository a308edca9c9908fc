// Icon codes: bits 16 to 23 pick the icon set (1 material, 2 iOS-style), bits
// 0 to 15 the position in that set's ordered table (icon_tables.h). The core
// lookup turns a code into the glyph of the matching icon font; extensions may
// answer codes of their own first. Read next: icon_tables.h, ui/painting/icon_data.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/painting/icon_data.h"

namespace tundel {

class Control;
class Value;

enum class IconSet : uint8_t { material = 1, ios = 2 };

// The font families of the icon sets, as the font registry loads them.
inline constexpr std::string_view kMaterialIconFamilies[] = {"Material Icons", "Material Icons Outlined",
                                                             "Material Icons Round", "Material Icons Sharp"};
inline constexpr std::string_view kIosIconFamily = "Framework7 Icons";

constexpr int64_t iconCode(IconSet set, int index) { return int64_t(set) << 16 | (index & 0xFFFF); }

// The glyph of a material or iOS-style code; nothing for another set or a
// position past the table's end.
std::optional<ui::IconData> iconDataForCode(int64_t code);
// The code of an icon by its identifier ("abc_outlined", "airplane"), for the
// sets' tables; nothing when the table lacks it.
std::optional<int64_t> iconCodeForName(IconSet set, std::string_view name);

// Asks for the glyph of a code: the session passes one that tries its
// extensions in order (each extension's createIconData), ending with the core lookup.
using IconResolver = std::function<std::optional<ui::IconData>(int64_t code)>;

// Null gives nothing; otherwise the value read as an integer code and
// resolved. A value that is no code (text, negative, beyond 24 bits) gives nothing.
std::optional<ui::IconData> parseIconData(const Value& value, const IconResolver& resolver = iconDataForCode);
std::optional<ui::IconData> getIconData(const Control& control, std::string_view name,
                                        const IconResolver& resolver = iconDataForCode);

}  // namespace tundel
