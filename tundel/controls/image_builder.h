// buildImage: the widget for any image source with the Image properties —
// raster bytes, inline SVG, URLs, assets and files, with placeholder and
// error content. Image, CircleAvatar and other controls with image
// properties share it. Read next: tundel/utils/image_sources.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"
#include "ui/images/image_source.h"
#include "ui/rendering/render_image.h"

#include <functional>
#include <optional>
#include <string>

namespace tundel {

struct ImageOptions {
  ui::ImagePaintSettings settings = {};
  // Whether "color_blend_mode" was given: SVG tints with srcIn otherwise.
  bool hasBlendMode = false;
  std::optional<int> cacheWidth = {}, cacheHeight = {};
  bool gaplessPlayback = false;
  std::string semanticsLabel = {};
  bool excludeFromSemantics = false;
  // Shown until the first frame.
  ui::WidgetRef placeholder = {};
  // Shown when the image cannot be had; without it an error box or the
  // toolkit's failure mark.
  ui::WidgetRef errorContent = {};
  std::function<void(const std::string& error)> onError = {};
  // A raster image's first frame, and whether it was there at once.
  std::function<void(bool synchronous)> onLoaded = {};
};

// Where the pixels of a raster source come from (for decoration images and
// avatars): bytes, a URL or a file inside the assets directory. Nothing for
// an empty source or an error, which is logged.
std::optional<ui::ImageSource> getImageProvider(ui::BuildContext& context, const Value& source);

// The Image properties of `control` ("width", "fit", "color", ...).
ImageOptions getImageOptions(const Control& control);

ui::WidgetRef buildImage(ui::BuildContext& context, const Value& source, const ImageOptions& options);

}  // namespace tundel
