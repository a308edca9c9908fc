/*
 * Parses the list tile, expansion tile and data table sub-themes. Each passes the theme's current
 * sub-theme to overrideSubTheme with a lambda that reads the map's keys into its fields through a
 * ThemeMapReader. Enum fields and the expansion animation get an explicit parser, and the data
 * table's decoration is built by hand from the reader's colours.
 */
#include "tundel/theme/list_themes.h"

#include "tundel/theme/theme_map_reader.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/widget_enums.h"

#include <memory>

namespace tundel {

using namespace ui::material;

namespace {

// Adapts parseAnimationStyle's result to the toolkit's material AnimationStyle so it fits
// ThemeMapReader::read as a parser.
std::optional<ui::material::AnimationStyle> parseToolkitAnimationStyle(const Value& value) {
  return toMaterialAnimationStyle(parseAnimationStyle(value));
}

}  // namespace

std::optional<ListTileThemeData> parseListTileTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.listTileTheme, [](const ThemeMapReader& keys, ListTileThemeData& t) {
    keys.read("shape", t.shape);
    keys.read("content_padding", t.contentPadding);
    keys.read("is_three_line", t.isThreeLine);
    keys.read("visual_density", t.visualDensity);
    keys.read("title_text_style", t.titleTextStyle);
    keys.read("subtitle_text_style", t.subtitleTextStyle);
    keys.read("min_vertical_padding", t.minVerticalPadding);
    keys.read("enable_feedback", t.enableFeedback);
    keys.read("dense", t.dense);
    // Key and field names differ here: "horizontal_spacing" fills horizontalTitleGap, just as
    // "min_height" fills minTileHeight and "affinity" fills controlAffinity below.
    keys.read("horizontal_spacing", t.horizontalTitleGap);
    keys.read("min_leading_width", t.minLeadingWidth);
    keys.read("leading_and_trailing_text_style", t.leadingAndTrailingTextStyle);
    keys.read("mouse_cursor", t.mouseCursor);
    keys.read("min_height", t.minTileHeight);
    // Each enum key has its own parse function, handed to read as the third argument.
    keys.read("affinity", t.controlAffinity, [](const Value& v) { return parseListTileControlAffinity(v); });
    keys.read("style", t.style, [](const Value& v) { return parseListTileStyle(v); });
    keys.read("title_alignment", t.titleAlignment, [](const Value& v) { return parseListTileTitleAlignment(v); });
  });
}

std::optional<ExpansionTileThemeData> parseExpansionTileTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.expansionTileTheme,
                          [](const ThemeMapReader& keys, ExpansionTileThemeData& t) {
                            keys.read("bgcolor", t.backgroundColor);
                            keys.read("icon_color", t.iconColor);
                            keys.read("text_color", t.textColor);
                            keys.read("collapsed_bgcolor", t.collapsedBackgroundColor);
                            keys.read("collapsed_icon_color", t.collapsedIconColor);
                            keys.read("clip_behavior", t.clipBehavior);
                            keys.read("collapsed_text_color", t.collapsedTextColor);
                            keys.read("tile_padding", t.tilePadding);
                            keys.read("expanded_alignment", t.expandedAlignment);
                            // The map calls the children's padding "controls_padding".
                            keys.read("controls_padding", t.childrenPadding);
                            keys.read("shape", t.shape);
                            keys.read("collapsed_shape", t.collapsedShape);
                            // The anonymous helper is passed by name, since it already takes a
                            // bare Value.
                            keys.read("expansion_animation_style", t.expansionAnimationStyle,
                                      parseToolkitAnimationStyle);
                          });
}

std::optional<DataTableThemeData> parseDataTableTheme(const Value& value, const ThemeData& theme) {
  return overrideSubTheme(value, theme, theme.dataTableTheme, [](const ThemeMapReader& keys, DataTableThemeData& t) {
    // Most data table keys name their field in snake case; only the reads with a parser, or the
    // one done by hand below, differ.
    keys.read("checkbox_horizontal_margin", t.checkboxHorizontalMargin);
    keys.read("column_spacing", t.columnSpacing);
    keys.read("data_row_max_height", t.dataRowMaxHeight);
    keys.read("data_row_min_height", t.dataRowMinHeight);
    keys.read("data_row_color", t.dataRowColor);
    keys.read("data_text_style", t.dataTextStyle);
    keys.read("divider_thickness", t.dividerThickness);
    keys.read("horizontal_margin", t.horizontalMargin);
    keys.read("heading_text_style", t.headingTextStyle);
    keys.read("heading_row_color", t.headingRowColor);
    keys.read("heading_row_height", t.headingRowHeight);
    keys.read("data_row_cursor", t.dataRowCursor);
    // Decoration is read outside keys.read: parseBoxDecoration uses the reader's colours, only the
    // decoration part of its result is kept, and it is stored as a shared pointer to const; when
    // parsing fails, the base's decoration stays.
    if (auto decoration = parseBoxDecoration(keys["decoration"], keys.colors()))
      t.decoration = std::make_shared<const ui::BoxDecoration>(decoration->decoration);
    // Heading row alignment reuses the main-axis alignment parser.
    keys.read("heading_row_alignment", t.headingRowAlignment,
              [](const Value& v) { return parseMainAxisAlignment(v); });
    keys.read("heading_cell_cursor", t.headingCellCursor);
  });
}

}  // namespace tundel
