// Contrast ratios between tones (the WCAG formula over relative luminance)
// and the tones that reach a given ratio against another.
#pragma once

namespace ui::material {

// 1..21; the order of the arguments does not matter.
double contrastRatioOfTones(double toneA, double toneB);
// The lightest/darkest tone with at least `ratio` against `tone`; -1 when
// there is none.
double lighterTone(double tone, double ratio);
double darkerTone(double tone, double ratio);
// As above, but 100 / 0 when the ratio cannot be reached.
double lighterToneUnsafe(double tone, double ratio);
double darkerToneUnsafe(double tone, double ratio);

}  // namespace ui::material
