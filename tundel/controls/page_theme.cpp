#include "tundel/controls/page_theme.h"

#include "tundel/utils/colors.h"
#include "ui/material/theme/theme_data.h"

namespace tundel {
namespace {

// The theme map's seed colour, material switch and font: what a theme made
// from a seed needs.
ui::material::ThemeData decodeTheme(const Value& value, ui::Brightness brightness, ui::TargetPlatform platform) {
  ui::material::ThemeOptions options{.brightness = brightness, .platform = platform};
  options.colorSchemeSeed = parseColor(value["color_scheme_seed"]).value_or(ui::Color(0xFF2196F3));
  if (auto m3 = value["use_material3"].asBool()) options.useMaterial3 = *m3;
  if (auto font = value["font_family"].asString(); font && !font->empty()) options.fontFamily = *font;
  return ui::material::ThemeData::create(options);
}

ui::material::ThemeRef keepIfEqual(ui::material::ThemeData theme, const ui::material::ThemeRef& previous) {
  if (previous && *previous == theme) return previous;
  return std::make_shared<const ui::material::ThemeData>(std::move(theme));
}

}  // namespace

PageThemes pageThemes(const Control& page, ui::TargetPlatform platform, const PageThemes& previous) {
  const Value theme = page.get<Value>("theme");
  const Value darkTheme = page.get<Value>("dark_theme");
  return {
      .light = keepIfEqual(decodeTheme(theme, ui::Brightness::light, platform), previous.light),
      .dark = keepIfEqual(decodeTheme(darkTheme.isNull() ? theme : darkTheme, ui::Brightness::dark, platform),
                          previous.dark),
  };
}

}  // namespace tundel
