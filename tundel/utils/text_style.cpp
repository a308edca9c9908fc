/*
 * Decodes text styles and related values. parseTextStyle walks a style map key by key, using the
 * weight, variation and decoration helpers here together with the color, length, shadow and text
 * enum decoders. State-dependent styles wrap parseTextStyle per state through
 * getWidgetStateProperty. Role names resolve to styles of the theme's text theme, and selections
 * convert both ways between a map and ui::TextSelection.
 */
#include "tundel/utils/text_style.h"

#include "tundel/utils/colors.h"
#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/shadows.h"
#include "tundel/utils/text_enums.h"
#include "ui/material/theme/theme.h"

#include <QString>

#include <algorithm>

namespace tundel {
namespace {

// Role names are camel case, unlike the snake_case keys used elsewhere.
constexpr EnumName<TextThemeRole> kRoleNames[] = {
    {"displayLarge", TextThemeRole::displayLarge},     {"displayMedium", TextThemeRole::displayMedium},
    {"displaySmall", TextThemeRole::displaySmall},     {"headlineLarge", TextThemeRole::headlineLarge},
    {"headlineMedium", TextThemeRole::headlineMedium}, {"headlineSmall", TextThemeRole::headlineSmall},
    {"titleLarge", TextThemeRole::titleLarge},         {"titleMedium", TextThemeRole::titleMedium},
    {"titleSmall", TextThemeRole::titleSmall},         {"labelLarge", TextThemeRole::labelLarge},
    {"labelMedium", TextThemeRole::labelMedium},       {"labelSmall", TextThemeRole::labelSmall},
    {"bodyLarge", TextThemeRole::bodyLarge},           {"bodyMedium", TextThemeRole::bodyMedium},
    {"bodySmall", TextThemeRole::bodySmall},
};

}  // namespace

std::optional<int> parseFontWeight(std::string_view text) {
  const std::string name = lowerCaseText(text);
  if (name == "normal") return 400;
  if (name == "bold") return 700;
  // Only w100 to w900 in steps of 100 pass: "w500" gives 5 * 100 = 500, while "w50", "w000" and
  // "w550" give nothing.
  if (name.size() == 4 && name[0] == 'w' && name[1] >= '1' && name[1] <= '9' && name.substr(2) == "00")
    return (name[1] - '0') * 100;
  return std::nullopt;
}

std::optional<std::vector<ui::FontVariation>> parseFontVariations(std::string_view text) {
  // Any text starting with w sets the axis, even when parseFontWeight rejects it. "w550" gives
  // wght 550, and "wide" gives 0 because "ide" does not parse.
  if (!text.starts_with('w') && !text.starts_with('W')) return std::nullopt;
  bool ok = false;
  const double weight = QString::fromUtf8(text.substr(1).data(), qsizetype(text.size() - 1)).toDouble(&ok);
  return std::vector<ui::FontVariation>{{"wght", ok ? weight : 0}};
}

ui::TextDecoration parseTextDecorations(const Value& value) {
  // Only the low three bits are kept. For example 13 (binary 1101) becomes 5, underline plus
  // line-through.
  return ui::TextDecoration::fromBits(int(parseInt(value, int64_t(0)) & 7));
}

std::optional<ui::TextStyle> parseTextStyle(const Value& value, const ThemeColors* theme,
                                            std::optional<ui::TextStyle> defaultValue) {
  const ValueMap* map = value.asMap();
  if (!map) return defaultValue;
  const auto& m = *map;
  ui::TextStyle style;
  style.fontSize = parseLength(m["size"]);
  // A non-text weight leaves both the weight and the variations unset.
  if (const std::string* weight = m["weight"].asString()) {
    style.fontWeight = parseFontWeight(*weight);
    style.fontVariations = parseFontVariations(*weight);
  }
  // An explicit false gives FontStyle::normal, which differs from an absent key that leaves the
  // field unset.
  if (!m["italic"].isNull())
    style.fontStyle = parseBool(m["italic"], false) ? ui::FontStyle::italic : ui::FontStyle::normal;
  if (const std::string* family = m["font_family"].asString()) style.fontFamily = *family;
  if (const ValueList* fallback = m["font_family_fallback"].asList()) {
    std::vector<std::string> families;
    for (const Value& item : *fallback) families.push_back(valueText(item));
    style.fontFamilyFallback = std::move(families);
  }
  style.height = parseLength(m["height"]);
  // An absent key leaves decoration unset, while an explicit 0 sets it to no decoration.
  if (!m["decoration"].isNull()) style.decoration = parseTextDecorations(m["decoration"]);
  style.decorationStyle = parseTextDecorationStyle(m["decoration_style"]);
  style.decorationColor = parseColor(m["decoration_color"], theme);
  style.decorationThickness = parseLength(m["decoration_thickness"]);
  style.color = parseColor(m["color"], theme);
  style.backgroundColor = parseColor(m["bgcolor"], theme);
  // A present but unparsable "shadow" sets shadows to an empty list instead of leaving the field
  // unset.
  if (!m["shadow"].isNull()) style.shadows = parseBoxShadows(m["shadow"], theme);
  style.letterSpacing = parseLength(m["letter_spacing"]);
  style.wordSpacing = parseLength(m["word_spacing"]);
  style.overflow = parseTextOverflow(m["overflow"]);
  style.textBaseline = parseTextBaseline(m["text_baseline"]);
  return style;
}

std::optional<ui::TextStyle> getTextStyle(const Control& control, std::string_view name, const ThemeColors* theme,
                                          std::optional<ui::TextStyle> defaultValue) {
  return parseTextStyle(rawProperty(control, name), theme, std::move(defaultValue));
}

std::optional<WidgetStateProperty<ui::TextStyle>> parseWidgetStateTextStyle(
    const Value& value, const ThemeColors* theme, std::optional<ui::TextStyle> defaultTextStyle) {
  // Each state's style map goes through parseTextStyle without a default. defaultTextStyle is
  // handed to getWidgetStateProperty.
  return getWidgetStateProperty<ui::TextStyle>(
      value, [theme](const Value& v) { return parseTextStyle(v, theme); }, std::move(defaultTextStyle));
}

std::optional<WidgetStateProperty<ui::TextStyle>> getWidgetStateTextStyle(const Control& control,
                                                                          std::string_view name,
                                                                          const ThemeColors* theme) {
  return parseWidgetStateTextStyle(rawProperty(control, name), theme);
}

std::optional<TextThemeRole> parseTextThemeRole(const Value& value) {
  return parseEnum<TextThemeRole>(kRoleNames, value);
}

const ui::TextStyle& textThemeStyle(const ui::material::ThemeData& theme, TextThemeRole role) {
  return theme.textTheme.style(role);
}

std::optional<ui::TextStyle> parseTextThemeStyle(const Value& value, ui::BuildContext& context) {
  const std::optional<TextThemeRole> role = parseTextThemeRole(value);
  if (!role) return std::nullopt;
  return textThemeStyle(ui::material::Theme::of(context), *role);
}

std::optional<ui::TextSelection> parseTextSelection(const Value& value, int length) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const auto offset = [&](std::string_view key) {
    // Offsets are clamped to 0..length, and a negative length counts as 0. With length 5,
    // base_offset 9 becomes 5 and -2 becomes 0.
    return int(std::clamp<int64_t>(parseInt((*map)[key], int64_t(0)), 0, std::max(length, 0)));
  };
  return ui::TextSelection{
      .baseOffset = offset("base_offset"),
      .extentOffset = offset("extent_offset"),
      .affinity = parseTextAffinity((*map)["affinity"]),
      .isDirectional = parseBool((*map)["directional"], false),
  };
}

std::optional<ui::TextSelection> getTextSelection(const Control& control, int length, std::string_view name) {
  return parseTextSelection(rawProperty(control, name), length);
}

ValueMap textSelectionToMap(const ui::TextSelection& selection) {
  // Writes the keys that parseTextSelection reads, with the offsets widened to int64_t.
  return ValueMap{{"base_offset", int64_t(selection.baseOffset)},
                  {"extent_offset", int64_t(selection.extentOffset)},
                  {"affinity", std::string(ui::textAffinityName(selection.affinity))},
                  {"directional", selection.isDirectional}};
}

}  // namespace tundel
