#include "tundel/controls/page_theme.h"

#include "tundel/theme/theme_decoder.h"
#include "ui/material/theme/theme_data.h"

namespace tundel {
namespace {

// The page decides the platform its themes are for.
ui::material::ThemeData decodeTheme(const Value& value, ui::Brightness brightness, ui::TargetPlatform platform) {
  ui::material::ThemeData theme = parseTheme(value, nullptr, brightness);
  theme.platform = platform;
  return theme;
}

ui::material::ThemeRef keepIfEqual(ui::material::ThemeData theme, const ui::material::ThemeRef& previous) {
  if (previous && *previous == theme) return previous;
  return std::make_shared<const ui::material::ThemeData>(std::move(theme));
}

}  // namespace

PageThemes pageThemes(const Control& page, ui::TargetPlatform platform, const PageThemes& previous) {
  const Value theme = page.get<Value>("theme");
  const Value darkTheme = page.get<Value>("dark_theme");
  // Decoded themes holding state maps never compare equal, so the maps
  // themselves are compared first.
  if (previous.light && previous.platform == platform && previous.theme == theme &&
      previous.darkTheme == darkTheme)
    return previous;
  return {
      .light = keepIfEqual(decodeTheme(theme, ui::Brightness::light, platform), previous.light),
      .dark = keepIfEqual(decodeTheme(darkTheme.isNull() ? theme : darkTheme, ui::Brightness::dark, platform),
                          previous.dark),
      .theme = theme,
      .darkTheme = darkTheme,
      .platform = platform,
  };
}

}  // namespace tundel
