// Small helpers for the painting tests: transparent or filled premultiplied
// images and pixel reads as floats, so expectations read as formulas.
#pragma once

#include <QColor>
#include <QImage>

namespace ui::test {

inline QImage makeImage(int w, int h, QColor fill = Qt::transparent, double dpr = 1.0) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(fill);
  return image;
}

// Unpremultiplied colour of a pixel, channels in [0, 1].
struct Rgba {
  double r, g, b, a;
};

inline Rgba pixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}

inline double alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) / 255.0; }

}  // namespace ui::test
