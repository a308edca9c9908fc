// The pixels offscreen work (rasterised gradients, blurs, per-pixel blends,
// layers) is done in: the device's own pixels when painting into an image;
// for a display list recorder, pixels at the ratio of the view it records
// for, so that a recording replayed on a 2x target stays crisp.
#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>

class QImage;

namespace ui {

// Pixels per unit of the painter's untransformed coordinates.
double pixelRatioOf(const QPainter& painter);

// Maps the painter's current coordinates to those pixels.
QTransform pixelTransform(const QPainter& painter);

// The pixel area `painter` can touch when drawing over `userBounds`: the
// bounds in pixels, limited to the clip and to the device (a recording device
// is limited to a fixed box around its origin).
QRect deviceRectFor(const QPainter& painter, const QRectF& userBounds);

// Draws an image of pixels with its top-left at pixel `pos`, through the
// painter's clip, with a composition mode and opacity.
void drawPixels(QPainter& painter, const QImage& pixels, QPoint pos,
                QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver, double opacity = 1.0);

}  // namespace ui
