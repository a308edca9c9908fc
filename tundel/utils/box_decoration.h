// Box decorations and decoration images from property values. An image's
// "src" is kept as the wire value: images load asynchronously through the
// image sources, which fill in the picture (DecorationImage::image) later.
// Read next: borders.h, gradients.h, shadows.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tundel/protocol/value.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/color_filter.h"

namespace tundel {

class Control;
class ThemeColors;

// A decoration image without its picture, and the source to load it from.
struct DecodedDecorationImage {
  Value source;
  ui::DecorationImage image;
};

// A box decoration whose image (if any) still has to be loaded from its source.
struct DecodedBoxDecoration {
  ui::BoxDecoration decoration;
  std::optional<DecodedDecorationImage> image;
};

// A map "color" and "blend_mode"; both must be present (a mode filter),
// otherwise nothing.
std::optional<ui::ColorFilter> parseColorFilter(const Value& value, const ThemeColors* theme);

// A map with "src" (a non-empty text or bytes; otherwise no image), "color_filter",
// "fit", "alignment" (centre), "repeat" (noRepeat), "match_text_direction",
// "scale" (1), "opacity" (1), "filter_quality" (medium), "invert_colors",
// "anti_alias".
std::optional<DecodedDecorationImage> parseDecorationImage(const Value& value, const ThemeColors* theme);
std::optional<DecodedDecorationImage> getDecorationImage(const Control& control, std::string_view name,
                                                      const ThemeColors* theme);

// A map "shape", "border_radius", "bgcolor", "gradient", "blend_mode",
// "border", "shadows", "image". Throws DecodeError for a bad gradient.
std::optional<DecodedBoxDecoration> parseBoxDecoration(const Value& value, const ThemeColors* theme,
                                                    std::optional<DecodedBoxDecoration> defaultValue = std::nullopt);
std::optional<DecodedBoxDecoration> getBoxDecoration(const Control& control, std::string_view name,
                                                  const ThemeColors* theme);

// A decoration from parts already decoded, with the same two rules: a circle
// drops the border radius, and the blend mode needs a colour or a gradient.
ui::BoxDecoration boxDecorationFromDetails(std::optional<ui::BlendMode> blendMode, std::optional<ui::Border> border,
                                           std::optional<ui::BorderRadius> borderRadius,
                                           std::vector<ui::BoxShadow> shadows, std::optional<ui::Color> color,
                                           std::optional<ui::Gradient> gradient,
                                           std::optional<ui::DecorationImage> image, ui::BoxShape shape);

}  // namespace tundel
