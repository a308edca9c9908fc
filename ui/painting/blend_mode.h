// The 29 ways a source colour combines with what is already painted, and the
// per-pixel compositor used where QPainter's composition modes fall short.
// Sits under canvas.h and layer_compositor.h; the maths lives in blend_mode.cpp.
#pragma once

#include <QPainter>
#include <optional>
#include <string_view>

class QImage;
class QPoint;

namespace ui {

enum class BlendMode {
  clear,
  src,
  dst,
  srcOver,
  dstOver,
  srcIn,
  dstIn,
  srcOut,
  dstOut,
  srcATop,
  dstATop,
  xor_,
  plus,
  modulate,
  screen,
  overlay,
  darken,
  lighten,
  colorDodge,
  colorBurn,
  hardLight,
  softLight,
  difference,
  exclusion,
  multiply,
  hue,
  saturation,
  color,
  luminosity,
};

inline constexpr int kBlendModeCount = 29;

// The mode's usual name ("srcOver", "xor"...).
std::string_view blendModeName(BlendMode mode);

// The mode of that name, or nothing for an unknown name.
std::optional<BlendMode> blendModeFromName(std::string_view name);

// QPainter's composition mode with the same result, or nothing for the modes
// QPainter lacks (modulate, hue, saturation, color, luminosity).
std::optional<QPainter::CompositionMode> qtCompositionMode(BlendMode mode);

// One premultiplied colour with channels in [0, 1].
struct PremulColor {
  float r = 0, g = 0, b = 0, a = 0;
};

// The result of drawing `src` over `dst` with `mode` at full coverage.
PremulColor blendPremul(BlendMode mode, PremulColor src, PremulColor dst);

// Composites `src` onto `dst` with its top-left at `at` (both premultiplied
// ARGB32). Where `coverage` (Alpha8, same size as src) is given, each pixel's
// result is mixed with the old destination by that coverage, so pixels outside
// a shape or clip are left alone whatever the mode. Pixels outside `dst` are
// skipped.
void compositeImage(QImage& dst, QPoint at, const QImage& src, BlendMode mode, const QImage* coverage = nullptr);

}  // namespace ui
