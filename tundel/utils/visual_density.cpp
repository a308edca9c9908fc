/*
 * Turns a visual density name into a material VisualDensity. The control form reads the raw
 * property and hands it to the same parser, so both accept identical text. The platform argument
 * is used only for the adaptive name.
 */
#include "tundel/utils/visual_density.h"

#include "tundel/protocol/value.h"
#include "tundel/utils/numbers.h"
#include "ui/foundation/names.h"

namespace tundel {

using ui::material::VisualDensity;

std::optional<VisualDensity> parseVisualDensity(const Value& value, std::optional<VisualDensity> defaultValue,
                                                ui::TargetPlatform platform) {
  const std::string* text = value.asString();
  // A number, map or null is not text, so it returns the caller's default, which may itself be
  // empty.
  if (!text) return defaultValue;
  using ui::namesEqualIgnoringCase;
  // Only this branch consults platform; the other three names give fixed densities whatever
  // platform is passed.
  if (namesEqualIgnoringCase(*text, "adaptivePlatformDensity"))
    return VisualDensity::adaptivePlatformDensity(platform);
  if (namesEqualIgnoringCase(*text, "comfortable")) return VisualDensity::comfortable();
  if (namesEqualIgnoringCase(*text, "compact")) return VisualDensity::compact();
  if (namesEqualIgnoringCase(*text, "standard")) return VisualDensity::standard();
  return defaultValue;
}

std::optional<VisualDensity> getVisualDensity(const Control& control, std::string_view name,
                                              std::optional<VisualDensity> defaultValue,
                                              ui::TargetPlatform platform) {
  return parseVisualDensity(rawProperty(control, name), defaultValue, platform);
}

}  // namespace tundel
