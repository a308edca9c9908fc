/*
 * Builds a material ButtonStyle from a style map whose entries may each be a plain value or a map
 * by interaction state. Each entry passes through a state-aware parser and then withDefault, which
 * places the caller's ButtonStyleDefaults value behind whatever states the map names. Border sides
 * get their colour fallback from the theme through sideColor. Visual density, alignment, feedback
 * and animation duration are read as plain values with no per-state form.
 */
#include "tundel/utils/button_style.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/state_property.h"
#include "tundel/utils/text_style.h"
#include "tundel/utils/visual_density.h"
#include "tundel/utils/widget_state.h"

namespace tundel {

namespace {

// The decoded states with the caller's default behind them; the default
// alone when the key is absent.
template <class T>
ui::WidgetStateProperty<T> withDefault(std::optional<WidgetStateProperty<T>> decoded, std::optional<T> defaultValue) {
  // The decoded entries are rebuilt with defaultValue as their fallback, so a map naming only the
  // hovered state keeps the default for all other states.
  if (decoded) return toStateProperty(WidgetStateProperty<T>(decoded->entries(), defaultValue));
  // With no entry the default covers every state; with neither an entry nor a default, the
  // property is empty.
  if (defaultValue) return ui::WidgetStateProperty<T>::all(*defaultValue);
  return {};
}

// Fallback order is the theme's outline role, then its onBackground role, then black; with no
// theme at all the result is black.
ui::Color sideColor(const ThemeColors* theme) {
  if (!theme) return ui::Color::black();
  if (auto outline = resolveColorRole(*theme, ColorRole::outline)) return *outline;
  return resolveColorRole(*theme, ColorRole::onBackground).value_or(ui::Color::black());
}

}  // namespace

std::optional<ui::material::ButtonStyle> parseButtonStyle(const Value& value, const ThemeColors* theme,
                                                          const ButtonStyleDefaults& defaults) {
  // A non-map returns before any default is consulted, so the caller gets no style at all.
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const ValueMap& m = *map;
  const auto color = [&](std::string_view key, std::optional<ui::Color> fallback) {
    return withDefault(parseWidgetStateColor(m[key], theme), fallback);
  };

  ui::material::ButtonStyle style;
  style.foregroundColor = color("color", defaults.foregroundColor);
  style.backgroundColor = color("bgcolor", defaults.backgroundColor);
  style.overlayColor = color("overlay_color", defaults.overlayColor);
  style.shadowColor = color("shadow_color", defaults.shadowColor);
  // The icon colour shares the foreground default, so without "icon_color" the icon matches the
  // default foreground.
  style.iconColor = color("icon_color", defaults.foregroundColor);
  style.elevation = withDefault(parseWidgetStateDouble(m["elevation"]), defaults.elevation);
  // Icon size, text style, cursor and the three sizes have no defaults; an absent entry leaves an
  // empty property.
  style.iconSize = withDefault(parseWidgetStateDouble(m["icon_size"]), std::optional<double>());
  style.padding = withDefault(parseWidgetStateEdgeInsets(m["padding"]), defaults.padding);
  style.shape = withDefault(parseWidgetStateOutlinedBorder(m["shape"], theme), defaults.shape);
  // Sides without a colour take sideColor(theme); whether the entry decodes or not, defaults.side
  // ends up behind it, and with no usable entry it covers every state.
  if (auto sides = parseWidgetStateBorderSide(m["side"], theme, sideColor(theme)))
    style.side = withDefault(std::optional(sides->sides()), defaults.side);
  else style.side = withDefault(std::optional<WidgetStateProperty<ui::BorderSide>>(), defaults.side);
  // The button merges the label style itself; the theme's text style must
  // not leak in underneath.
  style.textStyle = withDefault(getWidgetStateProperty<ui::TextStyle>(m["text_style"],
                                                                      [theme](const Value& v) {
                                                                        auto s = parseTextStyle(v, theme);
                                                                        // Runs once per decoded state, so inherit is cleared
                                                                        // on each state's style, not only on a plain value.
                                                                        if (s) s->inherit = false;
                                                                        return s;
                                                                      }),
                                std::optional<ui::TextStyle>());
  style.mouseCursor = withDefault(parseWidgetStateMouseCursor(m["mouse_cursor"]), std::optional<ui::MouseCursor>());
  style.fixedSize = withDefault(parseWidgetStateSize(m["fixed_size"]), std::optional<ui::Size>());
  style.minimumSize = withDefault(parseWidgetStateSize(m["minimum_size"]), std::optional<ui::Size>());
  style.maximumSize = withDefault(parseWidgetStateSize(m["maximum_size"]), std::optional<ui::Size>());
  style.visualDensity = parseVisualDensity(m["visual_density"]);
  // Set only when the entry decodes, otherwise the style keeps its own alignment.
  if (auto alignment = parseAlignment(m["alignment"])) style.alignment = ui::AlignmentGeometry(*alignment);
  style.enableFeedback = parseBool(m["enable_feedback"]);
  // The decoded duration's microsecond count is carried over as-is, with no rounding to
  // milliseconds.
  if (auto duration = parseDuration(m["animation_duration"]))
    style.animationDuration = ui::Duration(duration->microseconds);
  return style;
}

}  // namespace tundel
