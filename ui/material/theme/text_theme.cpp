/*
 * Builds text themes from the two fixed type scales and gives index-based access to the fifteen
 * styles. Each scale is a 15-row table in TextThemeStyle order. themeOf turns every row into a
 * TextStyle with styleOf and stores it through style(), which maps the enum to the matching
 * member. apply, merge and the name lookup walk the same indices, so the enum, the pointer table
 * in style(), kNames and both scale tables must keep one order.
 */
#include "ui/material/theme/text_theme.h"

#include "ui/material/theme/theme_fields.h"

#include <array>

namespace ui::material {
namespace {

// Size and line height in logical pixels, weight, letter spacing.
struct Scale {
  // lineHeight is in absolute pixels; styleOf turns it into a multiple of size.
  double size, lineHeight;
  int weight;
  double letterSpacing;
};

TextStyle styleOf(const Scale& s, const std::string& family) {
  // height is a ratio, not pixels: the 2021 titleMedium row {16, 24, 500, 0.15} gives fontSize 16,
  // weight 500 and height 24 / 16 = 1.5.
  return {.fontSize = s.size,
          .fontWeight = s.weight,
          .fontFamily = family,
          .letterSpacing = s.letterSpacing,
          .height = s.lineHeight / s.size,
          .textBaseline = TextBaseline::alphabetic};
}

// styleOf sets no colour; ThemeData::create colours the result afterwards with apply.
TextTheme themeOf(const std::array<Scale, 15>& scales, const std::string& family) {
  TextTheme t;
  for (std::size_t i = 0; i < scales.size(); ++i) t.style(TextThemeStyle(i)) = styleOf(scales[i], family);
  return t;
}

// Snake-case names in TextThemeStyle order. They serve as the loop bound of apply and merge and as
// the table searched by textThemeStyleFromSnakeCase.
constexpr std::array<const char*, 15> kNames = {
    "display_large",  "display_medium", "display_small", "headline_large", "headline_medium",
    "headline_small", "title_large",    "title_medium",  "title_small",    "label_large",
    "label_medium",   "label_small",    "body_large",    "body_medium",    "body_small",
};

}  // namespace

TextTheme TextTheme::material2021(const std::string& family) {
  return themeOf({{
                     {57, 64, 400, -0.25},
                     {45, 52, 400, 0},
                     {36, 44, 400, 0},  // display
                     {32, 40, 400, 0},
                     {28, 36, 400, 0},
                     {24, 32, 400, 0},  // headline
                     {22, 28, 400, 0},
                     {16, 24, 500, 0.15},
                     {14, 20, 500, 0.1},  // title
                     {14, 20, 500, 0.1},
                     {12, 16, 500, 0.5},
                     {11, 16, 500, 0.5},  // label
                     {16, 24, 400, 0.5},
                     {14, 20, 400, 0.25},
                     {12, 16, 400, 0.4},  // body
                 }},
                 family);
}

TextTheme TextTheme::material2018(const std::string& family) {
  return themeOf({{
                     {96, 112, 300, -1.5},
                     {60, 72, 300, -0.5},
                     {48, 56, 400, 0},
                     {40, 48, 400, 0.25},
                     {34, 40, 400, 0.25},
                     {24, 32, 400, 0},
                     {20, 28, 500, 0.15},
                     {16, 24, 400, 0.15},
                     {14, 20, 500, 0.1},
                     {14, 20, 500, 1.25},
                     {12, 16, 400, 1.25},
                     {10, 16, 400, 1.5},
                     {16, 24, 400, 0.5},
                     {14, 20, 400, 0.25},
                     {12, 16, 400, 0.4},
                 }},
                 family);
}

TextStyle& TextTheme::style(TextThemeStyle s) {
  TextStyle* all[] = {&displayLarge,  &displayMedium, &displaySmall, &headlineLarge, &headlineMedium,
                      &headlineSmall, &titleLarge,    &titleMedium,  &titleSmall,    &labelLarge,
                      &labelMedium,   &labelSmall,    &bodyLarge,    &bodyMedium,    &bodySmall};
  // The pointer array lists members in enum order, so the enum value is the index; for example,
  // titleLarge (6) returns titleLarge.
  return *all[std::size_t(s)];
}

// Reuses the non-const lookup. The cast only drops const to pick the member, and the result is
// handed back as const.
const TextStyle& TextTheme::style(TextThemeStyle s) const { return const_cast<TextTheme*>(this)->style(s); }

TextTheme TextTheme::apply(Color color, const std::optional<std::string>& fontFamily) const {
  TextTheme out = *this;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    TextStyle& s = out.style(TextThemeStyle(i));
    s.color = color;
    s.decorationColor = color;
    // Colour and decoration colour are always replaced. The family changes only when one is given,
    // so apply(color) keeps each style's family.
    if (fontFamily) s.fontFamily = *fontFamily;
  }
  return out;
}

TextTheme TextTheme::merge(const TextTheme& other) const {
  TextTheme out = *this;
  for (std::size_t i = 0; i < kNames.size(); ++i)
    out.style(TextThemeStyle(i)) = style(TextThemeStyle(i)).merge(other.style(TextThemeStyle(i)));
  return out;
}

TextTheme TextTheme::lerp(const TextTheme& a, const TextTheme& b, double t) { return lerpFields(a, b, t); }

std::optional<TextThemeStyle> textThemeStyleFromSnakeCase(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return TextThemeStyle(i);
  return std::nullopt;
}

}  // namespace ui::material
