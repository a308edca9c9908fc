// Turns encoded bytes into frames with Qt's image readers (PNG, JPEG, GIF,
// WebP, BMP...), every frame of an animation with its delay; and wraps raw
// RGBA pixels as an image without any encoding. Used by image_cache.h.
#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct ImageFrame {
  QImage image;
  int durationMs = 0;  // how long an animation shows it
};

struct DecodedImage {
  std::vector<ImageFrame> frames;
  int loopCount = -1;  // -1: forever
  bool isAnimated() const { return frames.size() > 1; }
  const QImage& first() const { return frames.front().image; }
  // Bytes held, for the cache's budget.
  qsizetype byteSize() const;
};

struct DecodeResult {
  std::shared_ptr<const DecodedImage> image;  // null on failure
  std::string error;
};

// Decodes `bytes`. With a cache width and/or height the frames are decoded
// at that size (the other side keeps the aspect ratio). Animations stop
// after `maxFrames` frames.
DecodeResult decodeImage(const QByteArray& bytes, std::optional<int> cacheWidth = {},
                         std::optional<int> cacheHeight = {}, int maxFrames = 1000);

// An image over `pixels` (8-bit R, G, B, A per pixel, rows top to bottom).
// Fails when a side is zero or the byte count is not width * height * 4.
DecodeResult imageFromRgba(quint32 width, quint32 height, QByteArray pixels);

}  // namespace ui
