/*
 * Builds a material ThemeData from a property map, either by copying a parent theme or by
 * generating one from a seed colour, font and material-3 flag, and always replaces its iOS-style
 * override with one derived from the result. The Cupertino variants run the same material path and
 * convert it with fixCupertinoTheme. The get functions read a control's raw property first.
 */
#include "tundel/theme/theme_decoder.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/models/control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"

#include <memory>

namespace tundel {

namespace {

using ui::material::ThemeData;

// Used when "color_scheme_seed" is missing or fails to parse.
constexpr ui::Color kDefaultSeed = ui::Color(0xFF2196F3);  // material blue

ui::TargetPlatform pagePlatform(ui::BuildContext* context) {
  const TundelBackend* backend = context ? TundelBackend::of(*context) : nullptr;
  // No context or no backend above it yields windows, so parsing without a build context still
  // gets a fixed platform.
  if (!backend) return ui::TargetPlatform::windows;
  return parseTargetPlatform(Value(backend->platform()));
}

}  // namespace

ThemeData parseTheme(const Value& value, ui::BuildContext* context, ui::Brightness brightness,
                     const ThemeData* parentTheme) {
  const ValueMap* map = value.asMap();
  const ValueMap empty;
  // A non-map value reads as an empty map, so every key lookup below finds nothing and the
  // generated theme uses the defaults.
  const ValueMap& keys = map ? *map : empty;

  // 1-2. The base: the parent as it is, or a theme generated from the seed.
  ThemeData theme;
  if (parentTheme) {
    // With a parent, the map's seed, font and material-3 keys and the brightness argument are
    // ignored; only the iOS override below changes.
    theme = *parentTheme;
  } else {
    const std::optional<ui::Color> seed = parseColor(keys["color_scheme_seed"]);
    const std::string* fontFamily = keys["font_family"].asString();
    const bool* useMaterial3 = keys["use_material3"].asBool();
    theme = ThemeData::create({
        .brightness = brightness,
        .colorSchemeSeed = seed.value_or(kDefaultSeed),
        .useMaterial3 = useMaterial3 ? *useMaterial3 : ui::material::ThemeOptions{}.useMaterial3,
        .fontFamily = fontFamily && !fontFamily->empty() ? *fontFamily : ui::material::ThemeOptions{}.fontFamily,
        .platform = pagePlatform(context),
    });
  }

  // 5. Every iOS-style widget below follows the material theme.
  theme.cupertinoOverrideTheme = std::make_shared<const ui::cupertino::CupertinoThemeData>(fixCupertinoTheme(theme));
  return theme;
}

ThemeData getTheme(const Control& control, std::string_view name, ui::BuildContext* context,
                   ui::Brightness brightness, const ThemeData* parentTheme) {
  return parseTheme(rawProperty(control, name), context, brightness, parentTheme);
}

ui::cupertino::CupertinoThemeData fixCupertinoTheme(const ThemeData& theme) {
  ui::cupertino::CupertinoThemeData cupertino = ui::cupertino::CupertinoThemeData::fromMaterial(theme);
  cupertino.applyThemeToAll = true;
  cupertino.barBackgroundColor = theme.colorScheme.surface;
  cupertino.textTheme.navTitleTextStyle.color = theme.colorScheme.onSurface;
  return cupertino;
}

ui::cupertino::CupertinoThemeData parseCupertinoTheme(const Value& value, ui::BuildContext* context,
                                                      ui::Brightness brightness) {
  return fixCupertinoTheme(parseTheme(value, context, brightness));
}

ui::cupertino::CupertinoThemeData getCupertinoTheme(const Control& control, std::string_view name,
                                                    ui::BuildContext* context, ui::Brightness brightness) {
  return parseCupertinoTheme(rawProperty(control, name), context, brightness);
}

}  // namespace tundel
