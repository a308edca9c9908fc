/*
 * Filters colours in premultiplied form internally. apply premultiplies an ordinary colour,
 * filters it and unpremultiplies the result. applyTo does the same for each pixel of an image held
 * as premultiplied ARGB32. Each factory sets the kind and only the fields that kind reads.
 */
#include "ui/painting/color_filter.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// These are the standard sRGB transfer curves, and each clamps its input to [0, 1] first.
float toSrgb(float c) {
  c = std::clamp(c, 0.f, 1.f);
  return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.f / 2.4f) - 0.055f;
}

float toLinear(float c) {
  c = std::clamp(c, 0.f, 1.f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

PremulColor premul(QColor c) {
  const float a = c.alphaF();
  return {c.redF() * a, c.greenF() * a, c.blueF() * a, a};
}

QColor unpremul(PremulColor c) {
  // Zero alpha carries no colour, so it becomes transparent black; otherwise channels are clamped
  // after dividing.
  if (c.a <= 0) return QColor(0, 0, 0, 0);
  auto ch = [&](float v) { return std::clamp(v / c.a, 0.f, 1.f); };
  return QColor::fromRgbF(ch(c.r), ch(c.g), ch(c.b), std::clamp(c.a, 0.f, 1.f));
}

}  // namespace

ColorFilter ColorFilter::mode(QColor color, BlendMode blendMode) {
  ColorFilter f;
  f.kind_ = Kind::mode;
  f.color_ = color;
  f.mode_ = blendMode;
  return f;
}

ColorFilter ColorFilter::matrix(const std::array<float, 20>& rowMajor) {
  ColorFilter f;
  f.kind_ = Kind::matrix;
  f.matrix_ = rowMajor;
  return f;
}

ColorFilter ColorFilter::linearToSrgbGamma() {
  ColorFilter f;
  f.kind_ = Kind::linearToSrgbGamma;
  return f;
}

ColorFilter ColorFilter::srgbToLinearGamma() {
  ColorFilter f;
  f.kind_ = Kind::srgbToLinearGamma;
  return f;
}

PremulColor ColorFilter::applyPremul(PremulColor c) const {
  switch (kind_) {
    case Kind::none: return c;
    case Kind::mode: return blendPremul(mode_, premul(color_), c);
    case Kind::matrix: {
      const QColor u = unpremul(c);
      // Example: a red row of 0.5, 0, 0, 0, 10 maps red 200 to 110, kept as 110/255 until alpha is
      // multiplied back in.
      const float in[4] = {u.redF() * 255, u.greenF() * 255, u.blueF() * 255, u.alphaF() * 255};
      float out[4];
      for (int row = 0; row < 4; ++row) {
        const float* m = &matrix_[row * 5];
        out[row] = std::clamp(m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4], 0.f, 255.f) / 255.f;
      }
      // The matrix works on unpremultiplied values, so the result is premultiplied again by the
      // new alpha.
      return {out[0] * out[3], out[1] * out[3], out[2] * out[3], out[3]};
    }
    case Kind::linearToSrgbGamma:
    case Kind::srgbToLinearGamma: {
      const QColor u = unpremul(c);
      auto f = kind_ == Kind::linearToSrgbGamma ? toSrgb : toLinear;
      // Alpha passes through unchanged; only the colour channels follow the curve.
      const float a = c.a;
      return {f(u.redF()) * a, f(u.greenF()) * a, f(u.blueF()) * a, a};
    }
  }
  return c;
}

QColor ColorFilter::apply(QColor color) const {
  if (kind_ == Kind::none) return color;
  return unpremul(applyPremul(premul(color)));
}

void ColorFilter::applyTo(QImage& image) const {
  if (kind_ == Kind::none || image.isNull()) return;
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  constexpr float k = 1.f / 255.f;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const PremulColor r = applyPremul({qRed(p) * k, qGreen(p) * k, qBlue(p) * k, qAlpha(p) * k});
      // Channels are rounded to 8 bits and capped at alpha, keeping the premultiplied rule that no
      // channel exceeds alpha.
      auto to8 = [](float v) { return std::clamp(int(std::lround(v * 255.f)), 0, 255); };
      const int a = to8(r.a);
      line[x] = qRgba(std::min(to8(r.r), a), std::min(to8(r.g), a), std::min(to8(r.b), a), a);
    }
  }
}

}  // namespace ui
