/*
 * Decodes encoded bytes with QImageReader into timed frames, optionally scaled while decoding, and
 * wraps raw RGBA buffers as one-frame images without copying them. Both functions return a
 * DecodeResult: a shared image, or null with an error text.
 */
#include "ui/images/image_decoder.h"

#include <QBuffer>
#include <QImageReader>

namespace ui {

// Sums each frame's pixel bytes, so an image with no frames counts as zero.
qsizetype DecodedImage::byteSize() const {
  qsizetype n = 0;
  for (const ImageFrame& f : frames) n += f.image.sizeInBytes();
  return n;
}

DecodeResult decodeImage(const QByteArray& bytes, std::optional<int> cacheWidth, std::optional<int> cacheHeight,
                         int maxFrames) {
  if (bytes.isEmpty()) return {nullptr, "no image bytes"};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const QSize natural = reader.size();
  if ((cacheWidth || cacheHeight) && natural.isValid() && !natural.isEmpty()) {
    const int w = cacheWidth.value_or(0), h = cacheHeight.value_or(0);
    // A missing or non-positive side follows the aspect ratio: cacheWidth 100 on a 400x200 image
    // gives 100x50. When the integer division rounds a side to 0, scaling is skipped.
    QSize target(w > 0 ? w : natural.width() * h / natural.height(),
                 h > 0 ? h : natural.height() * w / natural.width());
    if (target.width() > 0 && target.height() > 0) reader.setScaledSize(target);
  }
  auto out = std::make_shared<DecodedImage>();
  out->loopCount = reader.loopCount();
  // Stops at maxFrames, on a read failure, or after one frame for formats without animation or
  // with nothing left to read.
  while (int(out->frames.size()) < maxFrames) {
    QImage frame;
    if (!reader.read(&frame)) break;
    out->frames.push_back({std::move(frame), reader.nextImageDelay()});
    if (!reader.supportsAnimation() || !reader.canRead()) break;
  }
  if (out->frames.empty()) return {nullptr, reader.errorString().toStdString()};
  return {std::move(out), {}};
}

DecodeResult imageFromRgba(quint32 width, quint32 height, QByteArray pixels) {
  // Computed in 64 bits so the product cannot overflow; a 2x3 image needs exactly 24 bytes.
  const quint64 expected = quint64(width) * height * 4;
  if (width == 0 || height == 0 || expected != quint64(pixels.size()) || width > 65535 || height > 65535)
    return {nullptr, "bad raw frame " + std::to_string(pixels.size()) + " != " + std::to_string(width) + "*" +
                         std::to_string(height) + "*4"};
  // The image shares the array's buffer; the array lives as long as it.
  auto holder = new QByteArray(std::move(pixels));
  QImage image(
      reinterpret_cast<const uchar*>(holder->constData()), int(width), int(height), int(width) * 4,
      QImage::Format_RGBA8888, [](void* p) { delete static_cast<QByteArray*>(p); }, holder);
  auto out = std::make_shared<DecodedImage>();
  out->frames.push_back({std::move(image), 0});
  return {std::move(out), {}};
}

}  // namespace ui
