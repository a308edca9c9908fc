/*
 * Turns colour texts into colours. colorFromString splits off an optional opacity after the first
 * comma, decodes the colour part as hex after "#" or "0x" and as a name otherwise, and then
 * applies the opacity. namedColor tries each source in a fixed order, and the first hit wins: a
 * theme role, the plain colours, a material swatch, a system colour resolved for the theme's
 * brightness and contrast, and lastly a material accent. resolveColorRole fills in roles a scheme
 * leaves unset. parseColor and getColor feed wire values and control properties into the same
 * path.
 */
#include "tundel/utils/colors.h"

#include <cmath>
#include <string>

#include "tundel/models/control.h"
#include "tundel/utils/color_tables.h"
#include "tundel/utils/enum_table.h"
#include "tundel/utils/numbers.h"

namespace tundel {

namespace {

// Wire names of the nameable roles, matched ignoring case through parseEnum, so "onprimary" finds
// onPrimary. onBackground has no entry, so no text can name it.
constexpr EnumName<ColorRole> kRoleNames[] = {
    {"primary", ColorRole::primary},
    {"onPrimary", ColorRole::onPrimary},
    {"primaryContainer", ColorRole::primaryContainer},
    {"onPrimaryContainer", ColorRole::onPrimaryContainer},
    {"primaryFixed", ColorRole::primaryFixed},
    {"primaryFixedDim", ColorRole::primaryFixedDim},
    {"onPrimaryFixed", ColorRole::onPrimaryFixed},
    {"onPrimaryFixedVariant", ColorRole::onPrimaryFixedVariant},
    {"secondary", ColorRole::secondary},
    {"onSecondary", ColorRole::onSecondary},
    {"secondaryContainer", ColorRole::secondaryContainer},
    {"onSecondaryContainer", ColorRole::onSecondaryContainer},
    {"secondaryFixed", ColorRole::secondaryFixed},
    {"secondaryFixedDim", ColorRole::secondaryFixedDim},
    {"onSecondaryFixed", ColorRole::onSecondaryFixed},
    {"onSecondaryFixedVariant", ColorRole::onSecondaryFixedVariant},
    {"tertiary", ColorRole::tertiary},
    {"onTertiary", ColorRole::onTertiary},
    {"tertiaryContainer", ColorRole::tertiaryContainer},
    {"onTertiaryContainer", ColorRole::onTertiaryContainer},
    {"tertiaryFixed", ColorRole::tertiaryFixed},
    {"tertiaryFixedDim", ColorRole::tertiaryFixedDim},
    {"onTertiaryFixed", ColorRole::onTertiaryFixed},
    {"onTertiaryFixedVariant", ColorRole::onTertiaryFixedVariant},
    {"error", ColorRole::error},
    {"onError", ColorRole::onError},
    {"errorContainer", ColorRole::errorContainer},
    {"onErrorContainer", ColorRole::onErrorContainer},
    {"surface", ColorRole::surface},
    {"onSurface", ColorRole::onSurface},
    {"surfaceBright", ColorRole::surfaceBright},
    {"surfaceDim", ColorRole::surfaceDim},
    {"surfaceContainer", ColorRole::surfaceContainer},
    {"surfaceContainerHigh", ColorRole::surfaceContainerHigh},
    {"surfaceContainerLow", ColorRole::surfaceContainerLow},
    {"surfaceContainerLowest", ColorRole::surfaceContainerLowest},
    {"surfaceContainerHighest", ColorRole::surfaceContainerHighest},
    {"outline", ColorRole::outline},
    {"outlineVariant", ColorRole::outlineVariant},
    {"shadow", ColorRole::shadow},
    {"scrim", ColorRole::scrim},
    {"onSurfaceVariant", ColorRole::onSurfaceVariant},
    {"surfaceTint", ColorRole::surfaceTint},
    {"inverseSurface", ColorRole::inverseSurface},
    {"onInverseSurface", ColorRole::onInverseSurface},
    {"inversePrimary", ColorRole::inversePrimary},
};

// Only one hop is taken: resolveColorRole reads the fallback with theme.role and does not resolve
// it again, so an unset fallback gives nothing. shadow and scrim are handled before this is
// reached.
std::optional<ColorRole> fallbackRole(ColorRole role) {
  switch (role) {
    case ColorRole::errorContainer:
      return ColorRole::error;
    case ColorRole::onErrorContainer:
      return ColorRole::onError;
    case ColorRole::outline:
    case ColorRole::outlineVariant:
      return ColorRole::onBackground;
    case ColorRole::onSurfaceVariant:
    case ColorRole::inverseSurface:
      return ColorRole::onSurface;
    case ColorRole::onInverseSurface:
      return ColorRole::surface;
    case ColorRole::inversePrimary:
      return ColorRole::onPrimary;
    default:
      return std::nullopt;
  }
}

// -1 marks a character that is not a hex digit, and hexColor then rejects the whole text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "f0a" -> ff00aa; then 6 digits RRGGBB (opaque) or 8 digits AARRGGBB.
std::optional<ui::Color> hexColor(std::string_view digits) {
  // expanded must outlive the loop below, because digits is rebound to view into it. "f0a" becomes
  // "ff00aa" (opaque), and "8f0a" becomes "88ff00aa" (alpha 88).
  std::string expanded;
  if (digits.size() == 3 || digits.size() == 4) {
    for (char c : digits) expanded.append(2, c);
    digits = expanded;
  }
  // Any other length, including empty and 5 digits, names no colour.
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    // Each digit shifts in 4 bits, so 8 digits fill the 32 bits exactly.
    value = value << 4 | uint32_t(d);
  }
  // Six digits carry no alpha, so it is forced to FF (opaque).
  if (digits.size() == 6) value |= 0xFF000000u;
  return ui::Color(value);
}

std::optional<ui::Color> namedColor(const ThemeColors* theme, std::string_view text) {
  // letters followed by optional digits, nothing else
  size_t letters = 0;
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  while (letters < text.size() && isLetter(text[letters])) ++letters;
  // Empty text, or text that starts with a digit, names nothing. A space or sign after the letters
  // is rejected by the loop below.
  if (letters == 0) return std::nullopt;
  for (size_t i = letters; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  // whole keeps the digits, for names like "white54" and "systemgrey2". name holds only the
  // letters, so "red700" gives name "red" and shade 700.
  const std::string whole = lowerCaseText(text);
  const std::string name = whole.substr(0, letters);
  // A shade too long to be one names no shade (the swatch's primary colour).
  int shade = 0;
  // Up to 6 digits always fit in an int (at most 999999). More digits give -1.
  if (text.size() - letters > 6)
    shade = -1;
  else
    for (size_t i = letters; i < text.size(); ++i) shade = shade * 10 + (text[i] - '0');

  // Roles are looked up by the letters alone, so "primary2" still names primary. Without a theme,
  // role names are skipped and fall through to the tables.
  if (theme)
    if (auto role = colorRoleByName(name))
      if (auto c = resolveColorRole(*theme, *role)) return c;
  if (auto c = plainColor(whole)) return c;
  if (auto c = materialColor(name, shade)) return c;
  // System colour names may end in digits of their own (systemgrey2), so the
  // whole text is tried before the letters alone.
  auto system = systemColor(whole);
  if (!system) system = systemColor(name);
  // A null theme resolves the light, normal-contrast variant.
  if (system) return system->resolve(theme && theme->isDark(), theme && theme->isHighContrast());
  // The accent comes last. A miss here returns nothing, which colorFromString turns into its
  // default.
  return materialAccentColor(name, shade);
}

}  // namespace

std::optional<ColorRole> colorRoleByName(std::string_view name) { return parseEnum<ColorRole>(kRoleNames, name); }

std::optional<ui::Color> resolveColorRole(const ThemeColors& theme, ColorRole role) {
  // The scheme's own value always wins over any fallback.
  if (auto c = theme.role(role)) return c;
  // shadow and scrim fall back to black whatever the scheme leaves unset.
  if (role == ColorRole::shadow || role == ColorRole::scrim) return ui::Color::black();
  if (auto fallback = fallbackRole(role)) return theme.role(*fallback);
  return std::nullopt;
}

std::optional<ui::Color> colorFromString(const ThemeColors* theme, std::string_view text,
                                         std::optional<ui::Color> defaultValue) {
  if (text.empty()) return defaultValue;
  std::string_view colorPart = text;
  std::optional<std::string_view> opacityPart;
  // For "red,0.5,x" the colour part is "red" and the opacity part is "0.5". Text after a second
  // comma is dropped.
  if (const size_t comma = text.find(','); comma != std::string_view::npos) {
    colorPart = text.substr(0, comma);
    opacityPart = text.substr(comma + 1);
    if (const size_t next = opacityPart->find(','); next != std::string_view::npos)
      opacityPart = opacityPart->substr(0, next);
  }
  std::optional<ui::Color> color;
  // Only the lower-case "0x" prefix counts as hex. "0XFF0000" goes to namedColor, which rejects it
  // because it starts with a digit.
  if (colorPart.starts_with("#"))
    color = hexColor(colorPart.substr(1));
  else if (colorPart.starts_with("0x"))
    color = hexColor(colorPart.substr(2));
  else
    color = namedColor(theme, colorPart);
  // An unrecognised colour gives the default even when an opacity is present.
  if (!color) return defaultValue;
  // The opacity text is wrapped as a text Value and read with parseLength, defaulting to 1.0.
  if (opacityPart) {
    // "nan" is no opacity at all; withOpacity clamps to 0..1.
    color = color->withOpacity(parseLength(Value(std::string(*opacityPart)), 1.0));
  }
  return color;
}

std::optional<ui::Color> parseColor(const Value& value, const ThemeColors* theme,
                                    std::optional<ui::Color> defaultValue) {
  // Null, numbers and every other non-text kind give the default.
  const std::string* text = value.asString();
  if (!text) return defaultValue;
  return colorFromString(theme, *text, defaultValue);
}

std::optional<ui::Color> getColor(const Control& control, std::string_view name, const ThemeColors* theme,
                                  std::optional<ui::Color> defaultValue) {
  return parseColor(rawProperty(control, name), theme, defaultValue);
}

ui::Color darken(ui::Color color) {
  // lround rounds halves away from zero: 255 becomes 153, and 128 becomes 77 (from 76.8).
  const auto scale = [](int channel) { return int(std::lround(channel * 0.6)); };
  return ui::Color::fromARGB(color.alpha(), scale(color.red()), scale(color.green()), scale(color.blue()));
}

}  // namespace tundel
