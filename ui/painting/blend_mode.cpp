/*
 * Implements the blend modes on premultiplied float colours. blendPremul() handles the Porter-Duff
 * operators, plus and modulate directly; the other modes are unpremultiplied, mixed through
 * separable() or the luminance and saturation helpers, and recombined with the alphas.
 * compositeImage() blends each overlapping pixel in the destination's own format, optionally
 * fading the result toward the old pixel by coverage. Name lookups share one table indexed by the
 * enum's value.
 */
#include "ui/painting/blend_mode.h"

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>

namespace ui {
namespace {

// Indexed by the enum's integer value, so its order must follow BlendMode's declaration exactly;
// xor_ is spelled "xor" here, which is the name blendModeFromName() accepts.
constexpr std::array<std::string_view, kBlendModeCount> kNames = {
    "clear",    "src",     "dst",        "srcOver",   "dstOver",    "srcIn",     "dstIn",      "srcOut",
    "dstOut",   "srcATop", "dstATop",    "xor",       "plus",       "modulate",  "screen",     "overlay",
    "darken",   "lighten", "colorDodge", "colorBurn", "hardLight",  "softLight", "difference", "exclusion",
    "multiply", "hue",     "saturation", "color",     "luminosity",
};

struct Rgb {
  float r, g, b;
};

float lum(Rgb c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Pulls channels that setLum() pushed outside [0, 1] back toward the luminance l, scaling the
// spread so the lowest channel lands on 0 or the highest on 1 while l is kept.
Rgb clipColor(Rgb c) {
  const float l = lum(c);
  const float n = std::min({c.r, c.g, c.b});
  const float x = std::max({c.r, c.g, c.b});
  auto fix = [&](float v) {
    // The 1e-6 guards skip the rescale when the colour is almost flat, avoiding a division by
    // nearly zero.
    if (n < 0.f && l - n > 1e-6f) v = l + (v - l) * l / (l - n);
    if (x > 1.f && x - l > 1e-6f) v = l + (v - l) * (1.f - l) / (x - l);
    return v;
  };
  return {fix(c.r), fix(c.g), fix(c.b)};
}

// Shifts every channel by the same amount so the luminance becomes l; e.g. (0.2, 0.2, 0.2) with l
// = 0.5 becomes (0.5, 0.5, 0.5), then clipped.
Rgb setLum(Rgb c, float l) {
  const float d = l - lum(c);
  return clipColor({c.r + d, c.g + d, c.b + d});
}

float sat(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// Stretches the colour so that its max - min equals s, keeping the order of
// the channels (the usual non-separable SetSat).
Rgb setSat(Rgb c, float s) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  // A grey colour has no channel order to stretch, so it becomes black; setLum() then restores the
  // wanted luminance.
  if (mx - mn <= 1e-6f) return {0, 0, 0};
  auto f = [&](float v) { return (v - mn) * s / (mx - mn); };
  return {f(c.r), f(c.g), f(c.b)};
}

// Separable blend functions on unpremultiplied channels (cs source, cb backdrop).
float separable(BlendMode mode, float cs, float cb) {
  switch (mode) {
    case BlendMode::multiply: return cs * cb;
    case BlendMode::screen: return cs + cb - cs * cb;
    case BlendMode::overlay: return separable(BlendMode::hardLight, cb, cs);
    case BlendMode::darken: return std::min(cs, cb);
    case BlendMode::lighten: return std::max(cs, cb);
    case BlendMode::colorDodge:
      // Colour dodge: a black backdrop stays black and a white source gives white before the
      // division, which would otherwise divide by zero at cs = 1.
      if (cb <= 0.f) return 0.f;
      if (cs >= 1.f) return 1.f;
      return std::min(1.f, cb / (1.f - cs));
    case BlendMode::colorBurn:
      if (cb >= 1.f) return 1.f;
      if (cs <= 0.f) return 0.f;
      return 1.f - std::min(1.f, (1.f - cb) / cs);
    case BlendMode::hardLight: return cs <= 0.5f ? cb * 2.f * cs : separable(BlendMode::screen, cb, 2.f * cs - 1.f);
    case BlendMode::softLight: {
      // Soft light darkens for cs up to 0.5 and lightens above, using a cubic for dark backdrops
      // (cb <= 0.25) and a square root otherwise.
      if (cs <= 0.5f) return cb - (1.f - 2.f * cs) * cb * (1.f - cb);
      const float d = cb <= 0.25f ? ((16.f * cb - 12.f) * cb + 4.f) * cb : std::sqrt(cb);
      return cb + (2.f * cs - 1.f) * (d - cb);
    }
    case BlendMode::difference: return std::fabs(cs - cb);
    case BlendMode::exclusion: return cs + cb - 2.f * cs * cb;
    // Falls back to the source colour, which blendPremul() recombines into a plain source-over
    // result.
    default: return cs;
  }
}

Rgb nonSeparable(BlendMode mode, Rgb cs, Rgb cb) {
  switch (mode) {
    case BlendMode::hue: return setLum(setSat(cs, sat(cb)), lum(cb));
    case BlendMode::saturation: return setLum(setSat(cb, sat(cs)), lum(cb));
    case BlendMode::color: return setLum(cs, lum(cb));
    // Every other mode reaching here is treated as luminosity: the backdrop colour with the
    // source's luminance.
    default: return setLum(cb, lum(cs));  // luminosity
  }
}

// Porter-Duff form: the source times fs plus the destination times fd, applied to all four
// premultiplied channels.
PremulColor porterDuff(float fs, float fd, PremulColor s, PremulColor d) {
  return {s.r * fs + d.r * fd, s.g * fs + d.g * fd, s.b * fs + d.b * fd, s.a * fs + d.a * fd};
}

inline PremulColor fromRgb(QRgb p) {
  constexpr float k = 1.f / 255.f;
  return {qRed(p) * k, qGreen(p) * k, qBlue(p) * k, qAlpha(p) * k};
}

// Rounds to the nearest of 0..255 and clamps; 0.5 gives 128 since 127.5 rounds away from zero.
inline int to8(float v) { return std::clamp(int(std::lround(v * 255.f)), 0, 255); }

inline QRgb toRgb(PremulColor c) {
  const int a = to8(c.a);
  // A premultiplied channel may never exceed alpha.
  return qRgba(std::min(to8(c.r), a), std::min(to8(c.g), a), std::min(to8(c.b), a), a);
}

}  // namespace

// Expects one of the 29 declared values, whose integer value is the table index.
std::string_view blendModeName(BlendMode mode) { return kNames[static_cast<size_t>(mode)]; }

std::optional<BlendMode> blendModeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<BlendMode>(i);
  return std::nullopt;
}

std::optional<QPainter::CompositionMode> qtCompositionMode(BlendMode mode) {
  using C = QPainter::CompositionMode;
  switch (mode) {
    case BlendMode::clear: return C::CompositionMode_Clear;
    case BlendMode::src: return C::CompositionMode_Source;
    case BlendMode::dst: return C::CompositionMode_Destination;
    case BlendMode::srcOver: return C::CompositionMode_SourceOver;
    case BlendMode::dstOver: return C::CompositionMode_DestinationOver;
    case BlendMode::srcIn: return C::CompositionMode_SourceIn;
    case BlendMode::dstIn: return C::CompositionMode_DestinationIn;
    case BlendMode::srcOut: return C::CompositionMode_SourceOut;
    case BlendMode::dstOut: return C::CompositionMode_DestinationOut;
    case BlendMode::srcATop: return C::CompositionMode_SourceAtop;
    case BlendMode::dstATop: return C::CompositionMode_DestinationAtop;
    case BlendMode::xor_: return C::CompositionMode_Xor;
    case BlendMode::plus: return C::CompositionMode_Plus;
    case BlendMode::screen: return C::CompositionMode_Screen;
    case BlendMode::overlay: return C::CompositionMode_Overlay;
    case BlendMode::darken: return C::CompositionMode_Darken;
    case BlendMode::lighten: return C::CompositionMode_Lighten;
    case BlendMode::colorDodge: return C::CompositionMode_ColorDodge;
    case BlendMode::colorBurn: return C::CompositionMode_ColorBurn;
    case BlendMode::hardLight: return C::CompositionMode_HardLight;
    case BlendMode::softLight: return C::CompositionMode_SoftLight;
    case BlendMode::difference: return C::CompositionMode_Difference;
    case BlendMode::exclusion: return C::CompositionMode_Exclusion;
    case BlendMode::multiply: return C::CompositionMode_Multiply;
    default: return std::nullopt;
  }
}

PremulColor blendPremul(BlendMode mode, PremulColor s, PremulColor d) {
  switch (mode) {
    case BlendMode::clear: return {};
    case BlendMode::src: return s;
    case BlendMode::dst: return d;
    // Source-over example: s = (0.5, 0, 0, 0.5) over opaque blue d = (0, 0, 1, 1) gives (0.5, 0,
    // 0.5, 1).
    case BlendMode::srcOver: return porterDuff(1, 1 - s.a, s, d);
    case BlendMode::dstOver: return porterDuff(1 - d.a, 1, s, d);
    case BlendMode::srcIn: return porterDuff(d.a, 0, s, d);
    case BlendMode::dstIn: return porterDuff(0, s.a, s, d);
    case BlendMode::srcOut: return porterDuff(1 - d.a, 0, s, d);
    case BlendMode::dstOut: return porterDuff(0, 1 - s.a, s, d);
    case BlendMode::srcATop: return porterDuff(d.a, 1 - s.a, s, d);
    case BlendMode::dstATop: return porterDuff(1 - d.a, s.a, s, d);
    case BlendMode::xor_: return porterDuff(1 - d.a, 1 - s.a, s, d);
    case BlendMode::plus:
      return {std::min(1.f, s.r + d.r), std::min(1.f, s.g + d.g), std::min(1.f, s.b + d.b), std::min(1.f, s.a + d.a)};
    case BlendMode::modulate: return {s.r * d.r, s.g * d.g, s.b * d.b, s.a * d.a};
    default: break;
  }
  // The remaining modes: source and backdrop keep their own colour where the
  // other is absent, and mix through the blend function where both are.
  const float both = s.a * d.a;
  // Result alpha is the union of the two coverages, sa + da - sa*da; e.g. 0.5 and 0.5 give 0.75.
  const float a = s.a + d.a - both;
  // Unpremultiplies for the blend functions; a fully transparent colour becomes black, avoiding a
  // division by zero, and its weight below is zero anyway.
  const Rgb cs = s.a > 0 ? Rgb{s.r / s.a, s.g / s.a, s.b / s.a} : Rgb{0, 0, 0};
  const Rgb cb = d.a > 0 ? Rgb{d.r / d.a, d.g / d.a, d.b / d.a} : Rgb{0, 0, 0};
  Rgb mixed;
  if (mode == BlendMode::hue || mode == BlendMode::saturation || mode == BlendMode::color ||
      mode == BlendMode::luminosity) {
    mixed = nonSeparable(mode, cs, cb);
  } else {
    mixed = {separable(mode, cs.r, cb.r), separable(mode, cs.g, cb.g), separable(mode, cs.b, cb.b)};
  }
  // Each channel: source alone where the backdrop is absent, backdrop alone where the source is
  // absent, and the blended colour weighted by the overlap.
  auto channel = [&](float sc, float dc, float m) { return sc * (1 - d.a) + dc * (1 - s.a) + both * m; };
  return {channel(s.r, d.r, mixed.r), channel(s.g, d.g, mixed.g), channel(s.b, d.b, mixed.b), a};
}

void compositeImage(QImage& dst, QPoint at, const QImage& src, BlendMode mode, const QImage* coverage) {
  if (dst.isNull() || src.isNull()) return;
  // `dst` may be the device of an active QPainter (e.g. a window's RGB32
  // backing image): its pixels are changed in place, never reallocated.
  const QImage::Format format = dst.format();
  const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
  // Formats whose scan lines hold one QRgb per pixel are read and written directly; every other
  // format goes through pixelColor() and setPixelColor().
  const bool direct = premultiplied || format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
  const QImage source = src.format() == QImage::Format_ARGB32_Premultiplied
                            ? src
                            : src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage cov;
  if (coverage) {
    cov = coverage->format() == QImage::Format_Alpha8 ? *coverage : coverage->convertToFormat(QImage::Format_Alpha8);
  }
  // RGB32 pixels are read with alpha forced opaque; plain ARGB32 is premultiplied first, since
  // blendPremul() works on premultiplied colours.
  auto load = [&](QRgb p) {
    if (premultiplied) return fromRgb(p);
    if (format == QImage::Format_RGB32) return fromRgb(p | 0xff000000u);
    return fromRgb(qPremultiply(p));
  };
  auto store = [&](PremulColor c) -> QRgb {
    const QRgb p = toRgb(c);
    if (premultiplied) return p;
    if (format == QImage::Format_RGB32) return p | 0xff000000u;  // as if over black
    return qUnpremultiply(p);
  };

  // Limits the loop to where the source, placed at `at`, overlaps the destination; a negative `at`
  // skips the source's leading rows and columns.
  const int x0 = std::max(0, at.x());
  const int y0 = std::max(0, at.y());
  const int x1 = std::min(dst.width(), at.x() + source.width());
  const int y1 = std::min(dst.height(), at.y() + source.height());
  for (int y = y0; y < y1; ++y) {
    auto* d = direct ? reinterpret_cast<QRgb*>(dst.scanLine(y)) : nullptr;
    const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
    const uchar* c = cov.isNull() || y - at.y() >= cov.height() ? nullptr : cov.constScanLine(y - at.y());
    for (int x = x0; x < x1; ++x) {
      const int sx = x - at.x();
      float k = 1.f;
      if (c) k = sx < cov.width() ? c[sx] / 255.f : 0.f;
      // Zero coverage leaves the destination pixel untouched for every mode, including clear and
      // src.
      if (k <= 0.f) continue;
      // Other formats go through QColor, slowly but correctly.
      const PremulColor before = d ? load(d[x]) : fromRgb(qPremultiply(dst.pixelColor(x, y).rgba()));
      PremulColor r = blendPremul(mode, fromRgb(s[sx]), before);
      // Partial coverage moves from the old pixel toward the blend result; with k = 0.25 a channel
      // going from 0.2 to 0.6 ends at 0.3.
      if (k < 1.f) {
        r = {before.r + (r.r - before.r) * k, before.g + (r.g - before.g) * k, before.b + (r.b - before.b) * k,
             before.a + (r.a - before.a) * k};
      }
      if (d) {
        d[x] = store(r);
      } else {
        dst.setPixelColor(x, y, QColor::fromRgba(qUnpremultiply(toRgb(r))));
      }
    }
  }
}

}  // namespace ui
