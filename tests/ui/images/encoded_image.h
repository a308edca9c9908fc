// Encoded image bytes for image and text tests: any QImage in a format Qt
// writes, or a one-colour image of a given size.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace ui::testing {

// `image` encoded as `format` (a Qt image writer name).
inline QByteArray encodeImage(const QImage& image, const char* format = "PNG") {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return buffer.data();
}

// A `size` image filled with `color`, encoded as `format`.
inline QByteArray solidImage(QColor color, QSize size = {8, 8}, const char* format = "PNG") {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  return encodeImage(image, format);
}

}  // namespace ui::testing
