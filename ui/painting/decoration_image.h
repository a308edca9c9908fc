// An image painted as part of a decoration: fitted, aligned, optionally
// repeated, with opacity, colour filter, blend mode and colour inversion.
// paintImageInRect() is also what image widgets paint with.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/geometry.h"
#include "ui/foundation/text_direction.h"
#include "ui/painting/blend_mode.h"
#include "ui/painting/box_fit.h"
#include "ui/painting/color_filter.h"
#include "ui/painting/paint.h"

#include <QImage>
#include <optional>

class QPainter;
class QPainterPath;

namespace ui {

enum class ImageRepeat { repeat, repeatX, repeatY, noRepeat };

struct DecorationImage {
  QImage image = {};
  std::optional<BoxFit> fit = {};  // none: scaleDown
  AlignmentGeometry alignment = Alignment::center();
  ImageRepeat repeat = ImageRepeat::noRepeat;
  bool matchTextDirection = false;  // mirror in right-to-left text
  double scale = 1.0;               // image pixels per logical pixel
  double opacity = 1.0;
  ColorFilter colorFilter = {};
  BlendMode blendMode = BlendMode::srcOver;
  FilterQuality filterQuality = FilterQuality::medium;
  bool invertColors = false;
  bool isAntiAlias = false;

  // The same image data (not merely equal pixels) and the same settings.
  friend bool operator==(const DecorationImage& a, const DecorationImage& b) {
    return a.image.cacheKey() == b.image.cacheKey() && a.fit == b.fit && a.alignment == b.alignment &&
           a.repeat == b.repeat && a.matchTextDirection == b.matchTextDirection && a.scale == b.scale &&
           a.opacity == b.opacity && a.colorFilter == b.colorFilter && a.blendMode == b.blendMode &&
           a.filterQuality == b.filterQuality && a.invertColors == b.invertColors && a.isAntiAlias == b.isAntiAlias;
  }
};

// Paints `image` into `rect` as the decoration describes; `clip` (painter
// coordinates) limits it, e.g. to a rounded or circular box.
void paintDecorationImage(QPainter& painter, const Rect& rect, const DecorationImage& image,
                          TextDirection direction = TextDirection::ltr, const QPainterPath* clip = nullptr);

// The rectangles an image repeated from `fundamental` covers over `output`.
std::vector<Rect> imageTileRects(const Rect& output, const Rect& fundamental, ImageRepeat repeat);

}  // namespace ui
