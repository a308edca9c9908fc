// The fifteen text styles of the material type scale (display, headline,
// title, body and label, each large, medium and small) and the two scales
// the toolkit ships: the 2021 scale of material 3 and the 2018 scale of
// material 2. Colours come from the colour scheme (onSurface).
#pragma once

#include "ui/foundation/color.h"
#include "ui/text/text_style.h"

#include <string>
#include <string_view>
#include <tuple>

namespace ui::material {

enum class TextThemeStyle {
  displayLarge,
  displayMedium,
  displaySmall,
  headlineLarge,
  headlineMedium,
  headlineSmall,
  titleLarge,
  titleMedium,
  titleSmall,
  labelLarge,
  labelMedium,
  labelSmall,
  bodyLarge,
  bodyMedium,
  bodySmall,
};

struct TextTheme {
  TextStyle displayLarge, displayMedium, displaySmall;
  TextStyle headlineLarge, headlineMedium, headlineSmall;
  TextStyle titleLarge, titleMedium, titleSmall;
  TextStyle labelLarge, labelMedium, labelSmall;
  TextStyle bodyLarge, bodyMedium, bodySmall;

  // Sizes, line heights, weights and letter spacing of the type scales.
  static TextTheme material2021(const std::string& fontFamily = "Roboto");
  static TextTheme material2018(const std::string& fontFamily = "Roboto");

  TextStyle& style(TextThemeStyle s);
  const TextStyle& style(TextThemeStyle s) const;
  // Every style with `color` (and font family, when given) set.
  TextTheme apply(Color color, const std::optional<std::string>& fontFamily = std::nullopt) const;
  // Each style of `other` merged over this one's.
  TextTheme merge(const TextTheme& other) const;

  template <class Self>
  static auto fields(Self& s) {
    return std::tie(s.displayLarge, s.displayMedium, s.displaySmall, s.headlineLarge, s.headlineMedium,
                    s.headlineSmall, s.titleLarge, s.titleMedium, s.titleSmall, s.labelLarge, s.labelMedium,
                    s.labelSmall, s.bodyLarge, s.bodyMedium, s.bodySmall);
  }
  static TextTheme lerp(const TextTheme& a, const TextTheme& b, double t);
  friend bool operator==(const TextTheme&, const TextTheme&) = default;
};

// The style of a name in snake case ("title_large"); nullopt when unknown.
std::optional<TextThemeStyle> textThemeStyleFromSnakeCase(std::string_view name);

}  // namespace ui::material
