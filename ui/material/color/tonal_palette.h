// A tonal palette: one hue and chroma at every tone 0..100. Scheme roles pick
// their colours from a handful of these.
#pragma once

#include "ui/material/color/hct.h"

#include <cstdint>

namespace ui::material {

class TonalPalette {
 public:
  TonalPalette() = default;
  TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}
  static TonalPalette fromHct(const Hct& hct) { return {hct.hue(), hct.chroma()}; }

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  // The colour of this hue and chroma (as far as sRGB allows) at `tone`.
  uint32_t tone(double tone) const;

 private:
  double hue_ = 0;
  double chroma_ = 0;
};

}  // namespace ui::material
