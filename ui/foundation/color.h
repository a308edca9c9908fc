// A 32-bit ARGB colour value (non-premultiplied), the toolkit's colour type.
// Converts to QColor at the paint boundary. Next: ui/painting/ (how it is drawn).
#pragma once

#include <QColor>

#include <cstdint>
#include <string>

namespace ui {

class Color {
 public:
  constexpr Color() = default;
  // From a 0xAARRGGBB value.
  constexpr explicit Color(uint32_t argb) : argb_(argb) {}
  static constexpr Color fromARGB(int a, int r, int g, int b) {
    return Color((uint32_t(clamp8(a)) << 24) | (uint32_t(clamp8(r)) << 16) | (uint32_t(clamp8(g)) << 8) |
                 uint32_t(clamp8(b)));
  }
  // Opacity 0..1 mapped to alpha 0..255 (rounded).
  static Color fromRGBO(int r, int g, int b, double opacity);
  static Color fromQColor(const QColor& c) { return Color(c.rgba()); }
  static constexpr Color transparent() { return Color(0); }
  static constexpr Color black() { return Color(0xFF000000u); }
  static constexpr Color white() { return Color(0xFFFFFFFFu); }

  constexpr uint32_t value() const { return argb_; }
  constexpr int alpha() const { return int(argb_ >> 24); }
  constexpr int red() const { return int((argb_ >> 16) & 0xFF); }
  constexpr int green() const { return int((argb_ >> 8) & 0xFF); }
  constexpr int blue() const { return int(argb_ & 0xFF); }
  constexpr double opacity() const { return alpha() / 255.0; }
  constexpr bool isOpaque() const { return alpha() == 0xFF; }
  constexpr bool isTransparent() const { return alpha() == 0; }

  constexpr Color withAlpha(int a) const { return fromARGB(a, red(), green(), blue()); }
  // Replaces the alpha by opacity * 255 (clamped to 0..1).
  Color withOpacity(double opacity) const;
  // Multiplies the current alpha by `factor` (for layered opacity).
  Color scaleOpacity(double factor) const;
  constexpr Color withRed(int r) const { return fromARGB(alpha(), r, green(), blue()); }
  constexpr Color withGreen(int g) const { return fromARGB(alpha(), red(), g, blue()); }
  constexpr Color withBlue(int b) const { return fromARGB(alpha(), red(), green(), b); }

  QColor toQColor() const { return QColor::fromRgba(argb_); }
  // Relative luminance (sRGB, 0..1), for contrast decisions.
  double computeLuminance() const;
  // "#AARRGGBB".
  std::string toHex() const;

  // Channel-wise interpolation (t outside 0..1 is clamped per channel).
  static Color lerp(Color a, Color b, double t);
  // `foreground` drawn over `background` with source-over.
  static Color alphaBlend(Color foreground, Color background);

  friend constexpr bool operator==(Color, Color) = default;

 private:
  static constexpr int clamp8(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
  uint32_t argb_ = 0;
};

}  // namespace ui
