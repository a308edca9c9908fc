// How a gradient or blur treats positions outside its defined range.
// Used by shader.h and gaussian_blur.h.
#pragma once

#include <cmath>
#include <optional>

namespace ui {

enum class TileMode { clamp, repeated, mirror, decal };

// Maps a gradient parameter onto [0, 1] by the tile mode; nothing where a
// decal gradient is transparent (outside [0, 1]).
inline std::optional<double> tileParameter(double t, TileMode mode) {
  switch (mode) {
    case TileMode::clamp: return t < 0 ? 0.0 : (t > 1 ? 1.0 : t);
    case TileMode::repeated: return t - std::floor(t);
    case TileMode::mirror: {
      const double m = t - 2.0 * std::floor(t / 2.0);  // [0, 2)
      return m <= 1.0 ? m : 2.0 - m;
    }
    case TileMode::decal:
      if (t < 0 || t > 1) return std::nullopt;
      return t;
  }
  return t;
}

// Maps a pixel index onto [0, n) by the tile mode; -1 where decal leaves it empty.
inline int tileIndex(int i, int n, TileMode mode) {
  if (i >= 0 && i < n) return i;
  switch (mode) {
    case TileMode::clamp: return i < 0 ? 0 : n - 1;
    case TileMode::repeated: return ((i % n) + n) % n;
    case TileMode::mirror: {
      const int p = ((i % (2 * n)) + 2 * n) % (2 * n);
      return p < n ? p : 2 * n - 1 - p;
    }
    case TileMode::decal: return -1;
  }
  return -1;
}

}  // namespace ui
