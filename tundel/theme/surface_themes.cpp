/*
 * Decodes the surface sub-themes (divider, card, dialog, bottom sheet, banner, snack bar, tooltip,
 * badge, bottom app bar) and the notched shape of a bottom app bar. Each theme function passes its
 * matching field of the theme to overrideSubTheme as the base and fills a copy from a
 * ThemeMapReader, so absent keys keep the theme's values. Tooltip and bottom app bar each read one
 * key outside read. Their decoration and shape are decoded by their own parsers with
 * keys.colors(), and the field is touched only when that parser gives a result. parseNotchedShape
 * can also be called on its own with any ThemeColors pointer.
 */
#include "tundel/theme/surface_themes.h"

#include "tundel/theme/theme_map_reader.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/text_enums.h"
#include "tundel/utils/widget_enums.h"
#include "ui/foundation/names.h"

#include <memory>

namespace tundel {

using namespace ui::material;

std::optional<DividerThemeData> parseDividerTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.dividerTheme, [](const ThemeMapReader& keys, DividerThemeData& t) {
    keys.read("color", t.color);
    keys.read("space", t.space);
    keys.read("thickness", t.thickness);
    // "leading_indent" and "trailing_indent" fill indent and endIndent; the map never uses the
    // field names.
    keys.read("leading_indent", t.indent);
    keys.read("trailing_indent", t.endIndent);
  });
}

std::optional<CardThemeData> parseCardTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.cardTheme, [](const ThemeMapReader& keys, CardThemeData& t) {
    keys.read("color", t.color);
    keys.read("shadow_color", t.shadowColor);
    keys.read("elevation", t.elevation);
    keys.read("shape", t.shape);
    keys.read("clip_behavior", t.clipBehavior);
    keys.read("margin", t.margin);
  });
}

std::optional<DialogThemeData> parseDialogTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.dialogTheme, [](const ThemeMapReader& keys, DialogThemeData& t) {
    keys.read("bgcolor", t.backgroundColor);
    keys.read("shadow_color", t.shadowColor);
    keys.read("icon_color", t.iconColor);
    keys.read("elevation", t.elevation);
    keys.read("shape", t.shape);
    keys.read("title_text_style", t.titleTextStyle);
    keys.read("content_text_style", t.contentTextStyle);
    keys.read("alignment", t.alignment);
    keys.read("actions_padding", t.actionsPadding);
    keys.read("clip_behavior", t.clipBehavior);
    keys.read("barrier_color", t.barrierColor);
    keys.read("inset_padding", t.insetPadding);
  });
}

std::optional<BottomSheetThemeData> parseBottomSheetTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.bottomSheetTheme,
                          [](const ThemeMapReader& keys, BottomSheetThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("shape", t.shape);
                            keys.read("show_drag_handle", t.showDragHandle);
                            keys.read("clip_behavior", t.clipBehavior);
                            keys.read("size_constraints", t.constraints);
                            // On the bottom sheet "barrier_color" fills modalBarrierColor, while
                            // the dialog above puts the same key in barrierColor.
                            keys.read("barrier_color", t.modalBarrierColor);
                            keys.read("shadow_color", t.shadowColor);
                            keys.read("drag_handle_color", t.dragHandleColor);
                            keys.read("elevation", t.elevation);
                          });
}

std::optional<MaterialBannerThemeData> parseBannerTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.bannerTheme,
                          [](const ThemeMapReader& keys, MaterialBannerThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("elevation", t.elevation);
                            keys.read("divider_color", t.dividerColor);
                            keys.read("padding", t.padding);
                            keys.read("leading_padding", t.leadingPadding);
                            keys.read("shadow_color", t.shadowColor);
                            keys.read("content_text_style", t.contentTextStyle);
                          });
}

std::optional<SnackBarThemeData> parseSnackBarTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.snackBarTheme, [](const ThemeMapReader& keys, SnackBarThemeData& t) {
    keys.read("bgcolor", t.backgroundColor);
    keys.read("action_text_color", t.actionTextColor);
    keys.read("action_bgcolor", t.actionBackgroundColor);
    keys.read("close_icon_color", t.closeIconColor);
    keys.read("disabled_action_text_color", t.disabledActionTextColor);
    keys.read("disabled_action_bgcolor", t.disabledActionBackgroundColor);
    keys.read("elevation", t.elevation);
    keys.read("shape", t.shape);
    // Behavior and dismiss direction are enums and go through their own parsers; the remaining
    // keys use the reader's default decoding.
    keys.read("behavior", t.behavior, [](const Value& v) { return parseSnackBarBehavior(v); });
    keys.read("content_text_style", t.contentTextStyle);
    keys.read("width", t.width);
    keys.read("inset_padding", t.insetPadding);
    keys.read("dismiss_direction", t.dismissDirection, [](const Value& v) { return parseDismissDirection(v); });
    keys.read("show_close_icon", t.showCloseIcon);
    keys.read("action_overflow_threshold", t.actionOverflowThreshold);
  });
}

std::optional<TooltipThemeData> parseTooltipTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.tooltipTheme, [](const ThemeMapReader& keys, TooltipThemeData& t) {
    keys.read("enable_feedback", t.enableFeedback);
    keys.read("size_constraints", t.constraints);
    keys.read("exclude_from_semantics", t.excludeFromSemantics);
    keys.read("text_style", t.textStyle);
    keys.read("prefer_below", t.preferBelow);
    keys.read("vertical_offset", t.verticalOffset);
    keys.read("padding", t.padding);
    keys.read("wait_duration", t.waitDuration);
    keys.read("exit_duration", t.exitDuration);
    keys.read("show_duration", t.showDuration);
    keys.read("margin", t.margin);
    keys.read("text_align", t.textAlign, [](const Value& v) { return parseTextAlign(v); });
    keys.read("trigger_mode", t.triggerMode, [](const Value& v) { return parseTooltipTriggerMode(v); });
    // keys["decoration"] is decoded as a full box decoration with the theme's colours, so role
    // names resolve; only its decoration part is kept, shared as an immutable object. When the key
    // is absent or does not parse, t.decoration keeps whatever the base tooltip theme held.
    if (auto decoration = parseBoxDecoration(keys["decoration"], keys.colors()))
      t.decoration = std::make_shared<const ui::BoxDecoration>(decoration->decoration);
  });
}

std::optional<BadgeThemeData> parseBadgeTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.badgeTheme, [](const ThemeMapReader& keys, BadgeThemeData& t) {
    keys.read("bgcolor", t.backgroundColor);
    keys.read("text_style", t.textStyle);
    keys.read("padding", t.padding);
    keys.read("alignment", t.alignment);
    keys.read("text_color", t.textColor);
    keys.read("offset", t.offset);
    keys.read("small_size", t.smallSize);
    keys.read("large_size", t.largeSize);
  });
}

std::optional<BottomAppBarThemeData> parseBottomAppBarTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.bottomAppBarTheme,
                          [](const ThemeMapReader& keys, BottomAppBarThemeData& t) {
                            keys.read("color", t.color);
                            keys.read("shadow_color", t.shadowColor);
                            keys.read("elevation", t.elevation);
                            keys.read("height", t.height);
                            keys.read("padding", t.padding);
                            // The shape is set only when parseNotchedShape gives a value, so a
                            // missing key or an unknown "_type" leaves the base theme's shape as
                            // it was.
                            if (auto shape = parseNotchedShape(keys["shape"], keys.colors())) t.shape = shape;
                          });
}

// Needs a map with a string "_type"; a non-map value or a missing or non-string "_type" gives
// nothing, as does any type other than the two compared below. theme is passed to the border
// parser so colour roles inside host and guest can resolve.
std::optional<NotchedShape> parseNotchedShape(const Value& value, const ThemeColors* theme) {
  const ValueMap* map = value.asMap();
  if (!map) return std::nullopt;
  const std::string* type = (*map)["_type"].asString();
  if (!type) return std::nullopt;
  // The comparison ignores case, so "Circular" and "CIRCULAR" both match. For a map holding only
  // "_type": "circular" the result is kind circular with inverted false.
  if (ui::namesEqualIgnoringCase(*type, "circular"))
    return NotchedShape{.kind = NotchedShape::Kind::circular,
                        .inverted = parseBool((*map)["inverted"], false)};
  if (ui::namesEqualIgnoringCase(*type, "auto")) {
    NotchedShape shape{.kind = NotchedShape::Kind::automatic};
    // A host that fails to parse leaves shape.host at the value NotchedShape's initialiser gave
    // it, while guest is assigned directly and so may stay empty. A map holding only "_type":
    // "auto" gives kind automatic with the default host and no guest.
    if (auto host = parseOutlinedBorder((*map)["host"], theme)) shape.host = *host;
    shape.guest = parseOutlinedBorder((*map)["guest"], theme);
    return shape;
  }
  // Any other "_type" string, such as "rounded", ends here with nothing.
  return std::nullopt;
}

}  // namespace tundel
