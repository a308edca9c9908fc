/*
 * Computes WCAG contrast ratios between tones. Each L* is turned into relative luminance Y, and
 * the ratio is (lighter Y + 5) / (darker Y + 5). Tones that reach a given ratio are found by
 * solving that formula for the other Y and converting back to L*. The Unsafe variants turn the -1
 * failure into the extreme tone.
 */
#include "ui/material/color/contrast.h"

#include "ui/material/color/color_math.h"

#include <algorithm>
#include <cmath>

namespace ui::material {
namespace {

double ratioOfYs(double y1, double y2) {
  const double lighter = std::max(y1, y2);
  // Comparing against y2 means that when the two are equal, y1 is taken as the darker, and the
  // ratio is 1.
  const double darker = lighter == y2 ? y1 : y2;
  return (lighter + 5.0) / (darker + 5.0);
}

}  // namespace

double contrastRatioOfTones(double toneA, double toneB) {
  toneA = std::clamp(toneA, 0.0, 100.0);
  toneB = std::clamp(toneB, 0.0, 100.0);
  return ratioOfYs(yFromLstar(toneA), yFromLstar(toneB));
}

double lighterTone(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  const double darkY = yFromLstar(tone);
  // Solves (lightY + 5) / (darkY + 5) = ratio for lightY; for example, tone 50 has Y of about
  // 18.4, so ratio 3 needs lightY = 3 * 23.4 - 5, about 65.2.
  const double lightY = ratio * (darkY + 5.0) - 5.0;
  const double realContrast = ratioOfYs(lightY, darkY);
  const double delta = std::abs(realContrast - ratio);
  if (realContrast < ratio && delta > 0.04) return -1;
  // A little extra, so that rounding into sRGB still keeps the ratio.
  const double result = lstarFromY(lightY) + 0.4;
  // A target Y above 100 still passes the ratio check above, so this range test on the final tone
  // is what rejects it.
  if (result < 0 || result > 100) return -1;
  return result;
}

double darkerTone(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  const double lightY = yFromLstar(tone);
  const double darkY = ((lightY + 5.0) / ratio) - 5.0;
  const double realContrast = ratioOfYs(lightY, darkY);
  const double delta = std::abs(realContrast - ratio);
  if (realContrast < ratio && delta > 0.04) return -1;
  // The 0.4 margin goes the other way here, darker, so rounding into sRGB still keeps the ratio.
  const double result = lstarFromY(darkY) - 0.4;
  if (result < 0 || result > 100) return -1;
  return result;
}

double lighterToneUnsafe(double tone, double ratio) {
  const double safe = lighterTone(tone, ratio);
  return safe < 0.0 ? 100.0 : safe;
}

double darkerToneUnsafe(double tone, double ratio) {
  const double safe = darkerTone(tone, ratio);
  return safe < 0.0 ? 0.0 : safe;
}

}  // namespace ui::material
