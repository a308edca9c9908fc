// The look of a run of text: font, colours, spacing, decorations, shadows.
// Every field is optional so that styles merge: a field left unset takes the
// value of the style it is merged onto (the ambient default text style).
// Next: text_span.h (styled runs), paragraph.h (layout and paint).
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/shared_optional.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/paint.h"
#include "ui/rendering/render_box.h"

#include <QFont>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class FontStyle { normal, italic };
enum class TextDecorationStyle { solid, doubleLine, dotted, dashed, wavy };
enum class TextOverflow { clip, fade, ellipsis, visible };

// A set of lines drawn with the text; several combine.
class TextDecoration {
 public:
  constexpr TextDecoration() = default;
  static constexpr TextDecoration none() { return {}; }
  static constexpr TextDecoration underline() { return TextDecoration(1); }
  static constexpr TextDecoration overline() { return TextDecoration(2); }
  static constexpr TextDecoration lineThrough() { return TextDecoration(4); }
  // From the wire form: bit 1 underline, 2 overline, 4 line-through.
  static constexpr TextDecoration fromBits(int bits) { return TextDecoration(uint8_t(bits & 7)); }
  constexpr TextDecoration operator|(TextDecoration o) const { return TextDecoration(uint8_t(bits_ | o.bits_)); }
  constexpr bool contains(TextDecoration o) const { return (bits_ & o.bits_) == o.bits_; }
  constexpr bool isNone() const { return bits_ == 0; }
  constexpr int bits() const { return bits_; }
  friend constexpr bool operator==(TextDecoration, TextDecoration) = default;

 private:
  constexpr explicit TextDecoration(uint8_t bits) : bits_(bits) {}
  uint8_t bits_ = 0;
};

// One axis value of a variable font ("wght" = 500).
struct FontVariation {
  std::string axis = {};
  double value = 0;
  friend bool operator==(const FontVariation&, const FontVariation&) = default;
};

// The lists (fallbacks, shadows, variations) are shared, not copied: a
// style is copied into every widget, span and run that shows it.
struct TextStyle {
  // When false, merging onto an ambient style ignores that style entirely.
  bool inherit = true;
  std::optional<Color> color = {};
  std::optional<Color> backgroundColor = {};
  std::optional<double> fontSize = {};
  std::optional<int> fontWeight = {};  // 100..900
  std::optional<FontStyle> fontStyle = {};
  std::optional<std::string> fontFamily = {};
  SharedOptional<std::vector<std::string>> fontFamilyFallback = {};
  std::optional<double> letterSpacing = {};
  std::optional<double> wordSpacing = {};
  std::optional<double> height = {};  // line height as a multiple of the font size
  std::optional<TextDecoration> decoration = {};
  std::optional<Color> decorationColor = {};
  std::optional<TextDecorationStyle> decorationStyle = {};
  std::optional<double> decorationThickness = {};  // a factor of the font's own line width
  SharedOptional<std::vector<BoxShadow>> shadows = {};
  // Paints the glyphs instead of `color` (gradients, strokes). Shared and
  // compared by identity: styles are copied often, paints rarely change.
  std::shared_ptr<const Paint> foreground = {};
  std::optional<TextBaseline> textBaseline = {};
  std::optional<TextOverflow> overflow = {};
  SharedOptional<std::vector<FontVariation>> fontVariations = {};

  // This style with every field set in `other` replacing its own; when
  // `other` does not inherit, `other` itself.
  TextStyle merge(const TextStyle& other) const;
  // The fields of `fallback` fill the ones this style leaves unset.
  TextStyle withDefaults(const TextStyle& fallback) const { return fallback.merge(*this); }

  // Interpolates for animations: numbers and colours blend, the rest switch
  // at the midpoint. A field set on one side only blends from/to its unset
  // form (sizes from 14, colours from transparent) or switches at t = 0.5.
  static TextStyle lerp(const TextStyle& a, const TextStyle& b, double t);

  // Resolved values (with the toolkit's defaults for unset fields).
  double resolvedFontSize() const { return fontSize.value_or(kDefaultFontSize); }
  Color resolvedColor() const { return color.value_or(Color(0xFF000000)); }
  // The Qt font for this style at `textScale`, with families resolved
  // through the font registry (aliases, fallbacks, emoji).
  QFont toQFont(double textScale = 1.0) const;

  static constexpr double kDefaultFontSize = 14;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// How much of a paragraph a style change invalidates.
enum class StyleChange { identical, paint, layout };
// What changing from `a` to `b` requires: colours, decorations, shadows and
// paints only repaint; anything that moves glyphs relays out.
StyleChange compareStyles(const TextStyle& a, const TextStyle& b);

}  // namespace ui
