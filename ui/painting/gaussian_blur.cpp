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

// One horizontal pass over a row of n samples with NC interleaved channels:
// the row is first copied into a padded buffer laid out by the edge mode, so
// the inner loop is branch-free and vectorises.
template <int NC>
void blurRow(const float* in, float* out, int n, const std::vector<float>& w, TileMode edges,
             std::vector<float>& pad) {
  const int r = int(w.size() / 2);
  pad.assign(size_t(n + 2 * r) * NC, 0.f);
  for (int i = -r; i < n + r; ++i) {
    const int j = tileIndex(i, n, edges);
    if (j >= 0) std::copy_n(in + size_t(j) * NC, NC, pad.data() + size_t(i + r) * NC);
  }
  const float* wk = w.data();
  for (int i = 0; i < n; ++i) {
    float acc[NC] = {};
    const float* p = pad.data() + size_t(i) * NC;
    for (int k = 0; k <= 2 * r; ++k)
      for (int c = 0; c < NC; ++c) acc[c] += wk[k] * p[k * NC + c];
    std::copy_n(acc, NC, out + size_t(i) * NC);
  }
}

// One vertical pass: each output row is a weighted sum of whole input rows,
// which keeps memory access sequential.
void blurColumns(const float* in, float* out, int rowFloats, int h, const std::vector<float>& w, TileMode edges) {
  const int r = int(w.size() / 2);
  for (int y = 0; y < h; ++y) {
    float* o = out + size_t(y) * rowFloats;
    std::fill_n(o, rowFloats, 0.f);
    for (int k = -r; k <= r; ++k) {
      const int j = tileIndex(y + k, h, edges);
      if (j < 0) continue;
      const float wk = w[k + r];
      const float* src = in + size_t(j) * rowFloats;
      for (int i = 0; i < rowFloats; ++i) o[i] += wk * src[i];
    }
  }
}

// Reads the image into floats, averaging f x f blocks (partial blocks at
// the far edges average what they have) when blurring at a lower resolution.
void unpack(const QImage& src, int nc, int f, int& bw, int& bh, std::vector<float>& out) {
  const int w = src.width(), h = src.height();
  bw = (w + f - 1) / f;
  bh = (h + f - 1) / f;
  out.resize(size_t(bw) * bh * nc);
  if (f == 1) {
    for (int y = 0; y < h; ++y) {
      const uchar* line = src.constScanLine(y);
      float* row = out.data() + size_t(y) * w * nc;
      for (int i = 0; i < w * nc; ++i) row[i] = line[i];
    }
    return;
  }
  std::fill(out.begin(), out.end(), 0.f);
  std::vector<int> counts(size_t(bw) * bh, 0);
  for (int y = 0; y < h; ++y) {
    const uchar* line = src.constScanLine(y);
    float* row = out.data() + size_t(y / f) * bw * nc;
    int* count = counts.data() + size_t(y / f) * bw;
    for (int x = 0; x < w; ++x) {
      float* o = row + size_t(x / f) * nc;
      for (int c = 0; c < nc; ++c) o[c] += line[x * nc + c];
      ++count[x / f];
    }
  }
  for (size_t i = 0; i < counts.size(); ++i)
    for (int c = 0; c < nc; ++c) out[i * nc + c] /= float(counts[i]);
}

// Writes floats back into `out` (w x h), sampling a lower-resolution buffer
// bilinearly at pixel centres; premultiplied colour never exceeds its alpha.
void pack(const std::vector<float>& in, int bw, int bh, int nc, int f, QImage& out) {
  const int w = out.width(), h = out.height();
  auto clampPremultiplied = [nc](uchar* line, int w) {
    if (nc != 4) return;
    auto* p = reinterpret_cast<QRgb*>(line);
    for (int x = 0; x < w; ++x) {
      const int al = qAlpha(p[x]);
      if (qRed(p[x]) > al || qGreen(p[x]) > al || qBlue(p[x]) > al)
        p[x] = qRgba(std::min(qRed(p[x]), al), std::min(qGreen(p[x]), al), std::min(qBlue(p[x]), al), al);
    }
  };
  if (f == 1) {
    for (int y = 0; y < h; ++y) {
      uchar* line = out.scanLine(y);
      const float* row = in.data() + size_t(y) * w * nc;
      for (int i = 0; i < w * nc; ++i) line[i] = uchar(std::clamp(row[i] + 0.5f, 0.f, 255.f));
      clampPremultiplied(line, w);
    }
    return;
  }
  std::vector<float> px(nc);
  for (int y = 0; y < h; ++y) {
    uchar* line = out.scanLine(y);
    const double v = std::clamp((y + 0.5) / f - 0.5, 0.0, double(bh - 1));
    const int y0 = int(v), y1 = std::min(y0 + 1, bh - 1);
    const float fy = float(v - y0);
    for (int x = 0; x < w; ++x) {
      const double u = std::clamp((x + 0.5) / f - 0.5, 0.0, double(bw - 1));
      const int x0 = int(u), x1 = std::min(x0 + 1, bw - 1);
      const float fx = float(u - x0);
      const float* a = in.data() + (size_t(y0) * bw + x0) * nc;
      const float* b = in.data() + (size_t(y0) * bw + x1) * nc;
      const float* c = in.data() + (size_t(y1) * bw + x0) * nc;
      const float* d = in.data() + (size_t(y1) * bw + x1) * nc;
      for (int k = 0; k < nc; ++k)
        px[k] = (a[k] * (1 - fx) + b[k] * fx) * (1 - fy) + (c[k] * (1 - fx) + d[k] * fx) * fy;
      for (int c = 0; c < nc; ++c) line[x * nc + c] = uchar(std::clamp(px[c] + 0.5f, 0.f, 255.f));
    }
    clampPremultiplied(line, w);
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

int blurExtent(double sigma) {
  return sigma > 0 && std::isfinite(sigma) ? int(std::ceil(3.0 * std::min(sigma, kMaxBlurSigma))) : 0;
}

QImage gaussianBlur(const QImage& image, double sigmaX, double sigmaY, TileMode edges) {
  if (image.isNull()) return image;
  QImage src = image;
  if (src.format() != QImage::Format_Alpha8 && src.format() != QImage::Format_ARGB32_Premultiplied)
    src = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const bool blurX = sigmaX > 0 && std::isfinite(sigmaX);
  const bool blurY = sigmaY > 0 && std::isfinite(sigmaY);
  // Past this a blur looks flat anyway; it bounds the kernel's size.
  sigmaX = blurX ? std::min(sigmaX, kMaxBlurSigma) : 0;
  sigmaY = blurY ? std::min(sigmaY, kMaxBlurSigma) : 0;
  if (!blurX && !blurY) return src;
  ++gComputeCount;

  // 1. Large sigmas blur a downsampled copy: the cost per pixel stays
  // bounded, and at that spread the lost detail is invisible. The sigma is
  // reduced by the spread the averaging and interpolation add.
  int f = 1;
  while (std::max(sigmaX, sigmaY) / f > kExactBlurSigma && f < 64) f *= 2;
  if (f > 1) {
    const double extra = (double(f) * f - 1) / 4;
    sigmaX = std::sqrt(std::max(0.0, sigmaX * sigmaX - extra)) / f;
    sigmaY = std::sqrt(std::max(0.0, sigmaY * sigmaY - extra)) / f;
  }

  // 2. Unpack into floats (channels interleaved, rows contiguous).
  const int w = src.width(), h = src.height();
  const int nc = src.format() == QImage::Format_Alpha8 ? 1 : 4;
  // Scratch buffers live on between calls: fresh multi-megabyte
  // allocations cost more in page faults than the blur itself.
  thread_local std::vector<float> a, b;
  int bw = 0, bh = 0;
  unpack(src, nc, f, bw, bh, a);
  b.resize(a.size());

  // 3. Rows, then columns; each pass reads one buffer and writes the other.
  if (blurX && sigmaX > 0) {
    const auto k = kernel(sigmaX);
    std::vector<float> pad;
    for (int y = 0; y < bh; ++y) {
      const float* in = a.data() + size_t(y) * bw * nc;
      float* out = b.data() + size_t(y) * bw * nc;
      if (nc == 4) blurRow<4>(in, out, bw, k, edges, pad);
      else blurRow<1>(in, out, bw, k, edges, pad);
    }
    std::swap(a, b);
  }
  if (blurY && sigmaY > 0) {
    blurColumns(a.data(), b.data(), bw * nc, bh, kernel(sigmaY), edges);
    std::swap(a, b);
  }

  // 4. Pack back, rounding.
  QImage out(w, h, src.format());
  out.setDevicePixelRatio(src.devicePixelRatio());
  pack(a, bw, bh, nc, f, out);
  // Keep ordinary sizes around, not the occasional huge one.
  constexpr size_t kKeepFloats = size_t(8) << 20;
  if (a.capacity() > kKeepFloats || b.capacity() > kKeepFloats) {
    std::vector<float>().swap(a);
    std::vector<float>().swap(b);
  }
  return out;
}

QImage gaussianBlurCached(const QImage& image, double sigmaX, double sigmaY, TileMode edges, const QByteArray& key) {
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
  while (c.entries.size() > BlurCache::kMaxEntries || (c.bytes > BlurCache::kMaxBytes && c.entries.size() > 1)) {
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
