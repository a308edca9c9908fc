// Our Gaussian blur (Qt has none): separable, on premultiplied ARGB32 or Alpha8
// images, with a small cache. Box and text shadows, mask blur, blur image
// filters and backdrop blur all come through here; see layer_compositor.h.
#pragma once

#include "ui/painting/tile_mode.h"

#include <QByteArray>
#include <QImage>

namespace ui {

// The sigma that matches a blur radius, as common toolkits convert it:
// radius * 0.57735 + 0.5, and 0 for a radius of 0 or less.
double blurSigmaFromRadius(double radius);

// Sigmas above this (device pixels) blur as this much.
inline constexpr double kMaxBlurSigma = 256;
// Up to this sigma the blur is computed exactly; larger ones blur a
// downsampled copy (within a few percent of the exact profile).
inline constexpr double kExactBlurSigma = 10;

// How far (in pixels) a blur of that sigma spreads: 3 sigma, rounded up.
int blurExtent(double sigma);

// Blurs `image` (Format_ARGB32_Premultiplied or Format_Alpha8; others are
// converted to the former) with independent sigmas along x and y. The result
// has the same size; pixels beyond the edges are read through `edges` (decal:
// transparent). A sigma of 0 or less leaves that axis alone.
QImage gaussianBlur(const QImage& image, double sigmaX, double sigmaY, TileMode edges = TileMode::decal);

// Like gaussianBlur, remembering the last few results. `key` names the
// input's content when the caller can (e.g. a shadow's shape and size) so that
// freshly drawn but equal inputs hit the cache; otherwise the image's own
// cache key is used.
QImage gaussianBlurCached(const QImage& image, double sigmaX, double sigmaY, TileMode edges = TileMode::decal,
                          const QByteArray& key = {});

// Empties the blur cache (tests; memory pressure).
void clearBlurCache();

// Number of blurs computed (cache misses) since start; lets tests see a hit.
long blurComputeCount();

}  // namespace ui
