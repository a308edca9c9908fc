/*
 * Derives a BootScreenLook from the boot options and the platform brightness. The theme mode
 * decides dark or light, which selects one of two shared default themes. Colour options carrying a
 * "_dark" or "_light" suffix override that theme's colours, and a missing or unparsable option
 * keeps the theme colour. Spinner size and messages are read without regard to brightness.
 */
#include "tundel/widgets/boot_screen_look.h"

#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"

namespace tundel {
namespace {

// Built once per brightness: every boot status rebuilds the screen.
const ui::material::ThemeRef& defaultTheme(bool dark) {
  static const auto light = std::make_shared<const ui::material::ThemeData>(ui::material::ThemeData::light());
  static const auto darkTheme = std::make_shared<const ui::material::ThemeData>(ui::material::ThemeData::dark());
  return dark ? darkTheme : light;
}

// A missing key yields a default-constructed Value, so callers see an absent option exactly as
// they would a value of that kind.
Value option(const ValueMap& options, const std::string& key) {
  const Value* value = options.find(key);
  return value ? *value : Value();
}

// Texts only: a message of another kind shows nothing.
std::string text(const ValueMap& options, const std::string& key) {
  const Value value = option(options, key);
  return value.isString() ? value.toString() : std::string();
}

}  // namespace

BootScreenLook bootScreenLook(const ValueMap& options, ui::Brightness platformBrightness) {
  BootScreenLook look;
  const std::string mode = lowerCaseText(text(options, "theme_mode"));
  // The mode is lowered first, so "Dark" gives dark. "light" forces light, and any other text or a
  // missing mode follows the platform brightness.
  look.dark = mode == "dark" || (mode != "light" && platformBrightness == ui::Brightness::dark);
  look.theme = defaultTheme(look.dark);
  const ui::material::ColorScheme& scheme = look.theme->colorScheme;
  const std::string suffix = look.dark ? "_dark" : "_light";
  auto color = [&](const char* base, ui::Color fallback) {
    // The suffix picks the option for the chosen brightness; for example, "bgcolor" in dark mode
    // reads "bgcolor_dark". The theme colour is passed as the fallback.
    return *parseColor(option(options, base + suffix), nullptr, fallback);
  };
  look.background = color("bgcolor", look.theme->scaffoldBackgroundColor);
  look.spinnerColor = color("spinner_color", scheme.primary);
  look.textColor = color("text_color", look.theme->textTheme.bodySmall.color.value_or(scheme.onSurface));
  look.errorContainer = scheme.errorContainer;
  look.onErrorContainer = scheme.onErrorContainer;
  // A missing or non-integer size gives 0, which shows no spinner.
  look.spinnerSize = parseInt(option(options, "spinner_size"), int64_t(0));
  look.prepareMessage = text(options, "prepare_message");
  look.startupMessage = text(options, "startup_message");
  return look;
}

}  // namespace tundel
