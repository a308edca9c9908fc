/*
 * Builds the Image control. A missing src becomes an error box. Otherwise the Image options are
 * read, error content and an optional placeholder image are attached, and the image is built
 * either directly or through ImageFade when there is a placeholder or either fade animation. A
 * border radius clips the result, and LayoutControl applies the common properties outside the
 * clip.
 */
#include "tundel/controls/image_control.h"

#include "tundel/controls/image_builder.h"
#include "tundel/controls/image_fade.h"
#include "tundel/controls/layout_control.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/effects/clip_rrect.h"

namespace tundel {

ui::WidgetRef ImageControl::buildControl(ui::BuildContext& context) const {
  const Control& c = *control();
  ui::debugPrint([&] { return "Image build: " + std::to_string(c.id()); });
  const Value src = rawProperty(c, "src");
  if (src.isNull()) return ui::make<LayoutControl>({.control = control(), .child = errorControl("Image must have \"src\" specified.")});

  ImageOptions options = getImageOptions(c);
  options.errorContent = buildWidget(c, "error_content");
  ui::WidgetRef placeholder;
  if (const Value placeholderSrc = rawProperty(c, "placeholder_src"); !placeholderSrc.isNull()) {
    // The placeholder copies the main image's options but drops errorContent, so a failing
    // placeholder does not show the main image's error content. placeholder_fit replaces only the
    // fit.
    ImageOptions placeholderOptions = options;
    placeholderOptions.errorContent = {};
    if (const Value fit = rawProperty(c, "placeholder_fit"); !fit.isNull())
      placeholderOptions.settings.fit = parseBoxFit(fit);
    placeholder = buildImage(context, placeholderSrc, placeholderOptions);
  }
  const auto fadeIn = getAnimation(c, "fade_in_animation");
  const auto fadeOut = getAnimation(c, "placeholder_fade_out_animation");

  ui::WidgetRef image;
  // A single fade animation is enough to use ImageFade even without a placeholder. The durations
  // that are not set default to 250 ms in and 150 ms out.
  if (placeholder || fadeIn || fadeOut) {
    // Raster images fade in over the placeholder (or over nothing).
    image = ui::make<ImageFade>({
        .image = [src, options](ui::BuildContext& inner, std::function<void(bool)> onLoaded) {
          ImageOptions withFade = options;
          withFade.onLoaded = std::move(onLoaded);
          return buildImage(inner, src, withFade);
        },
        .placeholder = placeholder,
        .width = options.settings.width,
        .height = options.settings.height,
        .fadeIn = fadeIn ? fadeIn->duration : ui::Duration(std::chrono::milliseconds(250)),
        .fadeInCurve = fadeIn ? fadeIn->curve : ui::Curves::easeInOut,
        .fadeOut = fadeOut ? fadeOut->duration : ui::Duration(std::chrono::milliseconds(150)),
        .fadeOutCurve = fadeOut ? fadeOut->curve : ui::Curves::easeOut,
    });
  } else {
    image = buildImage(context, src, options);
  }
  // The clip is applied around the faded stack as a whole, so the placeholder is rounded too.
  if (auto radius = getBorderRadius(c, "border_radius"))
    image = ui::make<ui::ClipRRect>({.borderRadius = *radius, .child = std::move(image)});
  return ui::make<LayoutControl>({.control = control(), .child = std::move(image)});
}

}  // namespace tundel
