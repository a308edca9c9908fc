// HCT: hue and chroma from the CAM16 appearance model, tone from CIE L*.
// Tone differences predict contrast; hue and chroma stay put while tone
// moves, which is what tonal palettes need. Next: tonal_palette.h.
#pragma once

#include <cstdint>

namespace ui::material {

class Hct {
 public:
  static Hct fromArgb(uint32_t argb);
  // The sRGB colour nearest to the request (chroma is reduced to fit).
  static Hct from(double hue, double chroma, double tone);

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  double tone() const { return tone_; }
  uint32_t toArgb() const { return argb_; }

 private:
  explicit Hct(uint32_t argb);
  double hue_ = 0;
  double chroma_ = 0;
  double tone_ = 0;
  uint32_t argb_ = 0;
};

}  // namespace ui::material
