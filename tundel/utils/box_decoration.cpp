/*
 * Decodes box decorations and their background images from property maps without loading any
 * picture: a decoded image keeps its raw "src" value beside its settings so a loader can supply
 * the picture later. parseBoxDecoration sends each entry to the border, radius, shadow, colour,
 * gradient, blend-mode and shape parsers, then assembles the result in boxDecorationFromDetails.
 * The image is decoded once and used in two places, its settings inside the decoration and the
 * whole decoded image, source included, returned beside it.
 */
#include "tundel/utils/box_decoration.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/gradients.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/shadows.h"

namespace tundel {

// Both parts must decode; a map with only a colour or only a blend mode gives no filter.
std::optional<ui::ColorFilter> parseColorFilter(const Value& value, const ThemeColors* theme) {
  const auto color = parseColor(value["color"], theme);
  const auto mode = parseBlendMode(value["blend_mode"]);
  if (!color || !mode) return std::nullopt;
  return ui::ColorFilter::mode(color->toQColor(), *mode);
}

std::optional<DecodedDecorationImage> parseDecorationImage(const Value& value, const ThemeColors* theme) {
  if (!value.isMap()) return std::nullopt;
  const Value& src = value["src"];
  // "src" must be a non-empty string or non-empty byte array; anything else means no image, and
  // none of the settings below are read.
  const bool usable = (src.isString() && !src.asString()->empty()) || (src.isBytes() && !src.asBytes()->isEmpty());
  if (!usable) return std::nullopt;
  ui::DecorationImage image;
  image.fit = parseBoxFit(value["fit"]);
  image.alignment = *parseAlignment(value["alignment"], ui::Alignment::center());
  image.repeat = parseImageRepeat(value["repeat"]);
  image.matchTextDirection = parseBool(value["match_text_direction"], false);
  // A zero or negative scale would divide the image's size by nothing.
  const double scale = parseLength(value["scale"], 1.0);
  // Example: a scale of 0 or -2 becomes 1, while 0.5 is kept.
  image.scale = scale > 0 ? scale : 1.0;
  // Opacity outside 0..1 is clamped, so 1.5 becomes 1 and -0.2 becomes 0.
  image.opacity = std::clamp(parseLength(value["opacity"], 1.0), 0.0, 1.0);
  image.filterQuality = parseFilterQuality(value["filter_quality"]).value_or(ui::FilterQuality::medium);
  image.invertColors = parseBool(value["invert_colors"], false);
  image.isAntiAlias = parseBool(value["anti_alias"], false);
  // Set only when both colour and blend mode decode; otherwise the image keeps DecorationImage's
  // own filter.
  if (auto filter = parseColorFilter(value["color_filter"], theme)) image.colorFilter = *filter;
  // The source is stored as the wire value, string or bytes, for whichever loader handles that
  // kind.
  return DecodedDecorationImage{src, image};
}

std::optional<DecodedDecorationImage> getDecorationImage(const Control& control, std::string_view name,
                                                      const ThemeColors* theme) {
  return parseDecorationImage(rawProperty(control, name), theme);
}

ui::BoxDecoration boxDecorationFromDetails(std::optional<ui::BlendMode> blendMode, std::optional<ui::Border> border,
                                           std::optional<ui::BorderRadius> borderRadius,
                                           std::vector<ui::BoxShadow> shadows, std::optional<ui::Color> color,
                                           std::optional<ui::Gradient> gradient,
                                           std::optional<ui::DecorationImage> image, ui::BoxShape shape) {
  ui::BoxDecoration d;
  d.shape = shape;
  // A radius given for a circle is dropped, and the blend mode is kept only when a colour or
  // gradient exists to blend; with just an image the mode is discarded.
  if (shape != ui::BoxShape::circle && borderRadius) d.borderRadius = ui::BorderRadiusGeometry(*borderRadius);
  if (color || gradient) d.backgroundBlendMode = blendMode;
  d.border = border;
  d.boxShadow = std::move(shadows);
  d.color = color;
  d.gradient = std::move(gradient);
  d.image = std::move(image);
  return d;
}

std::optional<DecodedBoxDecoration> parseBoxDecoration(const Value& value, const ThemeColors* theme,
                                                    std::optional<DecodedBoxDecoration> defaultValue) {
  if (!value.isMap()) return defaultValue;
  DecodedBoxDecoration decoded;
  // Decoded first because it is needed twice: its settings go into the decoration below, and the
  // whole value with its source stays in decoded.image.
  decoded.image = parseDecorationImage(value["image"], theme);
  decoded.decoration = boxDecorationFromDetails(
      parseBlendMode(value["blend_mode"]), parseBorder(value["border"], theme),
      parseBorderRadius(value["border_radius"]), parseBoxShadows(value["shadows"], theme),
      parseColor(value["bgcolor"], theme), parseGradient(value["gradient"], theme),
      decoded.image ? std::optional(decoded.image->image) : std::nullopt, parseBoxShape(value["shape"]));
  return decoded;
}

std::optional<DecodedBoxDecoration> getBoxDecoration(const Control& control, std::string_view name,
                                                  const ThemeColors* theme) {
  return parseBoxDecoration(rawProperty(control, name), theme);
}

}  // namespace tundel
