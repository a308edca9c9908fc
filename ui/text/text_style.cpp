/*
 * Merges, interpolates, compares and converts text styles. Merging copies only the fields the
 * other style sets. Interpolation blends numbers, colours and equal-length shadow lists, and
 * switches every other field at t = 0.5. Comparison sorts a change into repaint or relayout.
 * Conversion to QFont goes through one process-wide cache that is keyed by every font input and
 * emptied whenever the font registry reports a change.
 */
#include "ui/text/text_style.h"

#include "ui/text/font_registry.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Only a set field overwrites, so a field left unset in the other style keeps the value it already
// had.
template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}
template <typename T>
void take(SharedOptional<T>& into, const SharedOptional<T>& from) {
  if (from) into = from;
}

// Numbers blend when both sides have them; a one-sided number blends from
// `unset` so that a size can grow from the default.
std::optional<double> lerpNumber(const std::optional<double>& a, const std::optional<double>& b, double t,
                                 std::optional<double> unset) {
  if (!a && !b) return std::nullopt;
  if (a && b) return lerpDouble(*a, *b, t);
  // When there is no fallback (line height), a value set on one side only is not blended: it is
  // taken whole from whichever side t < 0.5 picks.
  if (!unset) return t < 0.5 ? a : b;
  // Example: fontSize unset on a and 20 on b, with t = 0.5, blends from the 14 fallback: lerp(14,
  // 20, 0.5) = 17.
  return lerpDouble(a.value_or(*unset), b.value_or(*unset), t);
}

std::optional<Color> lerpColor(const std::optional<Color>& a, const std::optional<Color>& b, double t) {
  if (!a && !b) return std::nullopt;
  return Color::lerp(a.value_or(b->withAlpha(0)), b.value_or(a->withAlpha(0)), t);
}

template <typename T>
std::optional<T> pick(const std::optional<T>& a, const std::optional<T>& b, double t) {
  return t < 0.5 ? a : b;
}
template <typename T>
SharedOptional<T> pick(const SharedOptional<T>& a, const SharedOptional<T>& b, double t) {
  return t < 0.5 ? a : b;
}

SharedOptional<std::vector<BoxShadow>> lerpShadows(const SharedOptional<std::vector<BoxShadow>>& a,
                                                   const SharedOptional<std::vector<BoxShadow>>& b, double t) {
  // Shadows blend pairwise only when both lists are set and equally long. Otherwise the whole list
  // switches at the midpoint.
  if (!a || !b || a->size() != b->size()) return pick(a, b, t);
  std::vector<BoxShadow> out;
  for (size_t i = 0; i < a->size(); ++i) {
    const BoxShadow& x = (*a)[i];
    const BoxShadow& y = (*b)[i];
    // The numeric and colour parts of each shadow blend, and blurStyle switches at the midpoint.
    out.push_back({.color = Color::lerp(x.color, y.color, t),
                   .offset = Offset::lerp(x.offset, y.offset, t),
                   .blurRadius = lerpDouble(x.blurRadius, y.blurRadius, t),
                   .spreadRadius = lerpDouble(x.spreadRadius, y.spreadRadius, t),
                   .blurStyle = t < 0.5 ? x.blurStyle : y.blurStyle});
  }
  return out;
}

}  // namespace

TextStyle TextStyle::merge(const TextStyle& o) const {
  // A non-inheriting style is returned as it is, so none of this style's fields survive.
  if (!o.inherit) return o;
  TextStyle r = *this;
  take(r.color, o.color);
  take(r.backgroundColor, o.backgroundColor);
  take(r.fontSize, o.fontSize);
  take(r.fontWeight, o.fontWeight);
  take(r.fontStyle, o.fontStyle);
  take(r.fontFamily, o.fontFamily);
  take(r.fontFamilyFallback, o.fontFamilyFallback);
  take(r.letterSpacing, o.letterSpacing);
  take(r.wordSpacing, o.wordSpacing);
  take(r.height, o.height);
  take(r.decoration, o.decoration);
  take(r.decorationColor, o.decorationColor);
  take(r.decorationStyle, o.decorationStyle);
  take(r.decorationThickness, o.decorationThickness);
  take(r.shadows, o.shadows);
  // foreground is a plain shared_ptr rather than an optional, so a null pointer counts as unset.
  if (o.foreground) r.foreground = o.foreground;
  take(r.textBaseline, o.textBaseline);
  take(r.overflow, o.overflow);
  take(r.fontVariations, o.fontVariations);
  return r;
}

TextStyle TextStyle::lerp(const TextStyle& a, const TextStyle& b, double t) {
  TextStyle r;
  r.inherit = t < 0.5 ? a.inherit : b.inherit;
  r.color = lerpColor(a.color, b.color, t);
  r.backgroundColor = lerpColor(a.backgroundColor, b.backgroundColor, t);
  r.fontSize = lerpNumber(a.fontSize, b.fontSize, t, kDefaultFontSize);
  if (a.fontWeight || b.fontWeight) {
    // Weights blend in steps of 100, as fonts offer them.
    const double w = lerpDouble(a.fontWeight.value_or(400), b.fontWeight.value_or(400), t);
    r.fontWeight = std::clamp(int(std::lround(w / 100.0)) * 100, 100, 900);
  }
  r.fontStyle = pick(a.fontStyle, b.fontStyle, t);
  r.fontFamily = pick(a.fontFamily, b.fontFamily, t);
  r.fontFamilyFallback = pick(a.fontFamilyFallback, b.fontFamilyFallback, t);
  // Spacings blend from 0 when set on one side only. decorationThickness below blends from a
  // factor of 1.
  r.letterSpacing = lerpNumber(a.letterSpacing, b.letterSpacing, t, 0.0);
  r.wordSpacing = lerpNumber(a.wordSpacing, b.wordSpacing, t, 0.0);
  // With std::nullopt as the fallback, a one-sided line height switches at the midpoint instead of
  // blending.
  r.height = lerpNumber(a.height, b.height, t, std::nullopt);
  r.decoration = pick(a.decoration, b.decoration, t);
  r.decorationColor = lerpColor(a.decorationColor, b.decorationColor, t);
  r.decorationStyle = pick(a.decorationStyle, b.decorationStyle, t);
  r.decorationThickness = lerpNumber(a.decorationThickness, b.decorationThickness, t, 1.0);
  r.shadows = lerpShadows(a.shadows, b.shadows, t);
  r.foreground = t < 0.5 ? a.foreground : b.foreground;
  r.textBaseline = pick(a.textBaseline, b.textBaseline, t);
  r.overflow = pick(a.overflow, b.overflow, t);
  r.fontVariations = pick(a.fontVariations, b.fontVariations, t);
  return r;
}

namespace {

// Fonts made from styles, by what makes them. A fresh QFont looks its
// font engine up again on first use, which costs more than the layout of a
// short label; a kept one carries the engine. Emptied when the registry
// learns a font, which may change what a family resolves to.
class FontCache {
 public:
  FontCache() {
    // The listener empties the map because a newly learnt font may change what a cached family
    // list resolves to.
    FontRegistry::instance().changes().addListener([this] { fonts_.clear(); });
  }
  QFont font(const QStringList& families, int pixelSize, int weight, bool italic, std::optional<double> letterSpacing,
             std::optional<double> wordSpacing) {
    // The key holds every input that shapes the QFont. Spacings are written with 17 significant
    // digits so that distinct doubles get distinct keys, and the l/w tags tell an unset spacing
    // from a set one.
    QString key = families.join(QLatin1Char(','));
    key += QStringLiteral("|%1|%2|%3").arg(pixelSize).arg(weight).arg(int(italic));
    if (letterSpacing) key += QStringLiteral("|l%1").arg(*letterSpacing, 0, 'g', 17);
    if (wordSpacing) key += QStringLiteral("|w%1").arg(*wordSpacing, 0, 'g', 17);
    if (auto it = fonts_.constFind(key); it != fonts_.constEnd()) return *it;
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    if (letterSpacing) f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    if (wordSpacing) f.setWordSpacing(*wordSpacing);
    f.setKerning(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Styles are few in practice; a runaway set is dropped whole.
    if (fonts_.size() >= kMaxFonts) fonts_.clear();
    fonts_.insert(key, f);
    return f;
  }

 private:
  static constexpr qsizetype kMaxFonts = 512;
  QHash<QString, QFont> fonts_;
};

}  // namespace

QFont TextStyle::toQFont(double textScale) const {
  // A function-local static, built on the first call and shared by every style, so there is one
  // listener and one map per process.
  static FontCache cache;
  // Qt takes whole pixel sizes; text layout never depends on a device's dpi.
  const double px = resolvedFontSize() * (textScale > 0 ? textScale : 1.0);
  return cache.font(FontRegistry::instance().families(fontFamily, fontFamilyFallback), std::max(1, int(std::lround(px))),
                    std::clamp(fontWeight.value_or(400), 1, 1000), fontStyle == FontStyle::italic, letterSpacing,
                    wordSpacing);
}

StyleChange compareStyles(const TextStyle& a, const TextStyle& b) {
  // Equality covers every field, with foreground compared by pointer.
  if (a == b) return StyleChange::identical;
  // Any field that moves or resizes glyphs means relayout, and so does a change of inherit.
  // Whatever else differs (colours, background, decorations, shadows, foreground, overflow) only
  // repaints.
  if (a.fontSize != b.fontSize || a.fontWeight != b.fontWeight || a.fontStyle != b.fontStyle ||
      a.fontFamily != b.fontFamily || a.fontFamilyFallback != b.fontFamilyFallback ||
      a.letterSpacing != b.letterSpacing || a.wordSpacing != b.wordSpacing || a.height != b.height ||
      a.textBaseline != b.textBaseline || a.fontVariations != b.fontVariations || a.inherit != b.inherit)
    return StyleChange::layout;
  return StyleChange::paint;
}

}  // namespace ui
