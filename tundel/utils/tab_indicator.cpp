/*
 * Decodes tab bar indicator settings. A map becomes an underline indicator, and names become the
 * indicator size and animation enums through the name tables below and parseEnum. The indicator
 * starts from its own defaults, and each field is overwritten only when its key decodes.
 */
#include "tundel/utils/tab_indicator.h"

#include "tundel/utils/borders.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/enum_table.h"

namespace tundel {

namespace {

using ui::material::TabBarIndicatorSize;
using ui::material::TabIndicatorAnimation;

// Only these two names decode; any other text falls back to the caller's default.
constexpr EnumName<TabBarIndicatorSize> kIndicatorSizeNames[] = {
    {"tab", TabBarIndicatorSize::tab},
    {"label", TabBarIndicatorSize::label},
};
constexpr EnumName<TabIndicatorAnimation> kIndicatorAnimationNames[] = {
    {"linear", TabIndicatorAnimation::linear},
    {"elastic", TabIndicatorAnimation::elastic},
};

}  // namespace

std::optional<ui::material::UnderlineTabIndicator> parseUnderlineTabIndicator(const Value& value,
                                                                              const ThemeColors* theme) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  ui::material::UnderlineTabIndicator indicator;
  // A map holding only "insets" keeps the indicator's default border side and border radius,
  // because a key that gives nothing leaves its field untouched.
  if (auto side = parseBorderSide((*map)["border_side"], theme)) indicator.borderSide = *side;
  if (auto insets = parseEdgeInsets((*map)["insets"])) indicator.insets = *insets;
  if (auto radius = parseBorderRadius((*map)["border_radius"])) indicator.borderRadius = *radius;
  return indicator;
}

std::optional<TabBarIndicatorSize> parseTabBarIndicatorSize(const Value& value,
                                                            std::optional<TabBarIndicatorSize> defaultValue) {
  // The table and the default go straight to parseEnum, so adding a size only needs a new entry in
  // kIndicatorSizeNames.
  return parseEnum<TabBarIndicatorSize>(kIndicatorSizeNames, value, defaultValue);
}

std::optional<TabIndicatorAnimation> parseTabIndicatorAnimation(const Value& value,
                                                                std::optional<TabIndicatorAnimation> defaultValue) {
  return parseEnum<TabIndicatorAnimation>(kIndicatorAnimationNames, value, defaultValue);
}

}  // namespace tundel
