#include "tundel/widgets/boot_screen_look.h"

#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"

namespace tundel {
namespace {

// The default theme's colours per brightness (the baseline material scheme)
// until the toolkit's theme data serves them.
struct Defaults {
  ui::Color background, spinner, text, errorContainer, onErrorContainer;
};
constexpr Defaults kLight{ui::Color(0xFFFFFBFE), ui::Color(0xFF6750A4), ui::Color(0xFF1C1B1F), ui::Color(0xFFF9DEDC),
                          ui::Color(0xFF410E0B)};
constexpr Defaults kDark{ui::Color(0xFF1C1B1F), ui::Color(0xFFD0BCFF), ui::Color(0xFFE6E1E5), ui::Color(0xFF8C1D18),
                         ui::Color(0xFFF9DEDC)};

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
  look.dark = mode == "dark" || (mode != "light" && platformBrightness == ui::Brightness::dark);
  const Defaults& defaults = look.dark ? kDark : kLight;
  const std::string suffix = look.dark ? "_dark" : "_light";
  auto color = [&](const char* base, ui::Color fallback) {
    return *parseColor(option(options, base + suffix), nullptr, fallback);
  };
  look.background = color("bgcolor", defaults.background);
  look.spinnerColor = color("spinner_color", defaults.spinner);
  look.textColor = color("text_color", defaults.text);
  look.errorContainer = defaults.errorContainer;
  look.onErrorContainer = defaults.onErrorContainer;
  look.spinnerSize = parseInt(option(options, "spinner_size"), int64_t(0));
  look.prepareMessage = text(options, "prepare_message");
  look.startupMessage = text(options, "startup_message");
  return look;
}

}  // namespace tundel
