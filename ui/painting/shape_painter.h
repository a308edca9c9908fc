// Draws one path with a full Paint on a raw QPainter: QPainter directly when
// it can, else through coverage masks composited per pixel (mask blur, blur
// image filter, the modes QPainter lacks, colour-filtered shaders).
// Canvas (canvas.h) and the decoration painters draw through here.
#pragma once

#include "ui/painting/paint.h"

#include <QPainterPath>

class QPainter;
class QImage;

namespace ui {

enum class ShapeMode { byPaintStyle, alwaysStroke, alwaysFill };

// Fills or strokes `path` (painter coordinates) with `paint`.
void paintShape(QPainter& painter, const QPainterPath& path, const Paint& paint,
                ShapeMode mode = ShapeMode::byPaintStyle);

// Draws `image` (its `source` part) into `target` with the paint's opacity
// (colour alpha), blend mode, colour filter, image filter and filter quality.
void paintImage(QPainter& painter, const QImage& image, const QRectF& source, const QRectF& target,
                const Paint& paint);

// Applies a blur style to a coverage mask given its blurred version (Alpha8):
// normal keeps the blur, solid adds the original inside, outer keeps the
// blur outside the original only, inner inside only.
QImage applyBlurStyle(const QImage& original, const QImage& blurred, BlurStyle style);

}  // namespace ui
