/*
 * Colour operations that need rounding or floating-point maths. Opacity conversions round to the
 * nearest alpha step, and channel results pass through fromARGB, which clamps each channel to
 * 0..255.
 */
#include "ui/foundation/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

Color Color::fromRGBO(int r, int g, int b, double opacity) {
  return fromARGB(int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)), r, g, b);
}

Color Color::withOpacity(double opacity) const {
  return withAlpha(int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)));
}

Color Color::scaleOpacity(double factor) const {
  // Example: alpha 200 scaled by 0.5 gives lround(100.0) = 100.
  return withAlpha(int(std::lround(alpha() * std::clamp(factor, 0.0, 1.0))));
}

double Color::computeLuminance() const {
  auto lin = [](int c) {
    const double v = c / 255.0;
    // Undoes the sRGB transfer curve, so the weighted sum works on linear light.
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(red()) + 0.7152 * lin(green()) + 0.0722 * lin(blue());
}

std::string Color::toHex() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%08X", unsigned(argb_));
  return buf;
}

Color Color::lerp(Color a, Color b, double t) {
  auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return fromARGB(ch(a.alpha(), b.alpha()), ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

Color Color::alphaBlend(Color fg, Color bg) {
  const double fa = fg.opacity();
  if (fa >= 1.0) return fg;
  if (fa <= 0.0) return bg;
  // The background's alpha counts only where the foreground leaves it uncovered. For example, a
  // foreground alpha of 128 over an opaque background gives ba of about 0.498 and outA of 1.0.
  const double ba = bg.opacity() * (1 - fa);
  const double outA = fa + ba;
  auto ch = [&](int f, int b) { return int(std::lround((f * fa + b * ba) / outA)); };
  return fromARGB(int(std::lround(outA * 255)), ch(fg.red(), bg.red()), ch(fg.green(), bg.green()),
                  ch(fg.blue(), bg.blue()));
}

}  // namespace ui
