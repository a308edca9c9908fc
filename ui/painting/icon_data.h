// One glyph of an icon font: the font family (as registered with the font
// registry, e.g. "Material Icons Outlined") and the text the font turns into
// the glyph (its ligature name). Icon widgets draw `glyphText` in `fontFamily`.
#pragma once

#include <string>

namespace ui {

struct IconData {
  std::string fontFamily;
  std::string glyphText;
  bool matchTextDirection = false;  // mirrored in right-to-left text
  friend bool operator==(const IconData&, const IconData&) = default;
};

}  // namespace ui
