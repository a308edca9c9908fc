#include "ui/painting/gaussian_blur.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <list>
#include <mutex>
#include <vector>

namespace ui {
namespace {

std::atomic<long> gComputeCount{0};

std::vector<float> kernel(double sigma) {
  const int r = blurExtent(sigma);
  std::vector<float> w(2 * r + 1);
  double sum = 0;
  for (int k = -r; k <= r; ++k) {
    const double v = std::exp(-(k * k) / (2.0 * sigma * sigma));
    w[k + r] = float(v);
    sum += v;
  }
  for (float& v : w) v = float(v / sum);
  return w;
}

// One pass along a line of n samples with `channels` interleaved floats each,
// `stride` floats apart between samples.
void blurLine(const float* in, float* out, int n, int channels, int stride,
              const std::vector<float>& w, TileMode edges) {
  const int r = int(w.size() / 2);
  for (int i = 0; i < n; ++i) {
    float acc[4] = {0, 0, 0, 0};
    for (int k = -r; k <= r; ++k) {
      const int j = tileIndex(i + k, n, edges);
      if (j < 0) continue;
      const float wk = w[k + r];
      const float* p = in + size_t(j) * stride;
      for (int c = 0; c < channels; ++c) acc[c] += wk * p[c];
    }
    float* o = out + size_t(i) * stride;
    for (int c = 0; c < channels; ++c) o[c] = acc[c];
  }
}

struct CacheEntry {
  QByteArray key;
  double sigmaX, sigmaY;
  TileMode edges;
  QImage result;
};

struct BlurCache {
  std::mutex mutex;
  std::list<CacheEntry> entries;  // most recent first
  qsizetype bytes = 0;
  static constexpr size_t kMaxEntries = 32;
  static constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;
};

BlurCache& cache() {
  static BlurCache c;
  return c;
}

}  // namespace

double blurSigmaFromRadius(double radius) { return radius > 0 ? radius * 0.57735 + 0.5 : 0.0; }

int blurExtent(double sigma) { return sigma > 0 ? int(std::ceil(3.0 * sigma)) : 0; }

QImage gaussianBlur(const QImage& image, double sigmaX, double sigmaY, TileMode edges) {
  if (image.isNull()) return image;
  QImage src = image;
  if (src.format() != QImage::Format_Alpha8 && src.format() != QImage::Format_ARGB32_Premultiplied)
    src = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const bool blurX = sigmaX > 0 && std::isfinite(sigmaX);
  const bool blurY = sigmaY > 0 && std::isfinite(sigmaY);
  if (!blurX && !blurY) return src;
  ++gComputeCount;

  // 1. Unpack into floats (channels interleaved, rows contiguous).
  const int w = src.width(), h = src.height();
  const int nc = src.format() == QImage::Format_Alpha8 ? 1 : 4;
  std::vector<float> a(size_t(w) * h * nc), b(a.size());
  for (int y = 0; y < h; ++y) {
    const uchar* line = src.constScanLine(y);
    float* row = a.data() + size_t(y) * w * nc;
    for (int i = 0; i < w * nc; ++i) row[i] = line[i];
  }

  // 2. Rows, then columns; each pass reads one buffer and writes the other.
  if (blurX) {
    const auto k = kernel(sigmaX);
    for (int y = 0; y < h; ++y)
      blurLine(a.data() + size_t(y) * w * nc, b.data() + size_t(y) * w * nc, w, nc, nc, k, edges);
    std::swap(a, b);
  }
  if (blurY) {
    const auto k = kernel(sigmaY);
    std::vector<float> col(size_t(h) * nc), colOut(col.size());
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y)
        std::copy_n(a.data() + (size_t(y) * w + x) * nc, nc, col.data() + size_t(y) * nc);
      blurLine(col.data(), colOut.data(), h, nc, nc, k, edges);
      for (int y = 0; y < h; ++y)
        std::copy_n(colOut.data() + size_t(y) * nc, nc, a.data() + (size_t(y) * w + x) * nc);
    }
  }

  // 3. Pack back, rounding; premultiplied colour never exceeds its alpha.
  QImage out(w, h, src.format());
  out.setDevicePixelRatio(src.devicePixelRatio());
  for (int y = 0; y < h; ++y) {
    uchar* line = out.scanLine(y);
    const float* row = a.data() + size_t(y) * w * nc;
    for (int i = 0; i < w * nc; ++i) line[i] = uchar(std::clamp(int(row[i] + 0.5f), 0, 255));
    if (nc == 4) {
      auto* px = reinterpret_cast<QRgb*>(line);
      for (int x = 0; x < w; ++x) {
        const int al = qAlpha(px[x]);
        px[x] = qRgba(std::min(qRed(px[x]), al), std::min(qGreen(px[x]), al),
                      std::min(qBlue(px[x]), al), al);
      }
    }
  }
  return out;
}

QImage gaussianBlurCached(const QImage& image, double sigmaX, double sigmaY, TileMode edges,
                          const QByteArray& key) {
  if (image.isNull()) return image;
  const QByteArray k = key.isEmpty() ? QByteArray::number(image.cacheKey()) : key;
  BlurCache& c = cache();
  {
    std::lock_guard lock(c.mutex);
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
      if (it->key == k && it->sigmaX == sigmaX && it->sigmaY == sigmaY && it->edges == edges &&
          it->result.size() == image.size()) {
        c.entries.splice(c.entries.begin(), c.entries, it);
        return c.entries.front().result;
      }
    }
  }
  QImage result = gaussianBlur(image, sigmaX, sigmaY, edges);
  std::lock_guard lock(c.mutex);
  c.entries.push_front({k, sigmaX, sigmaY, edges, result});
  c.bytes += result.sizeInBytes();
  while (c.entries.size() > BlurCache::kMaxEntries ||
         (c.bytes > BlurCache::kMaxBytes && c.entries.size() > 1)) {
    c.bytes -= c.entries.back().result.sizeInBytes();
    c.entries.pop_back();
  }
  return result;
}

void clearBlurCache() {
  BlurCache& c = cache();
  std::lock_guard lock(c.mutex);
  c.entries.clear();
  c.bytes = 0;
}

long blurComputeCount() { return gComputeCount.load(); }

}  // namespace ui
