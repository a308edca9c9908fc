/*
 * Builds complete themes from ThemeOptions, blends two themes and compares them by content. create
 * fills the scheme first and derives type, icons and legacy colours from it. lerp blends through
 * lerpFields and then handles the extensions. operator== checks the members outside fields() and
 * the extensions before comparing the fields() tuple.
 */
#include "ui/material/theme/theme_data.h"

#include "ui/cupertino/cupertino_theme_data.h"
#include "ui/material/theme/theme_fields.h"

namespace ui::material {
namespace {

bool isDesktop(TargetPlatform p) {
  return p == TargetPlatform::windows || p == TargetPlatform::linux || p == TargetPlatform::macOS;
}

// By content: a theme decoded twice from the same description derives its
// iOS-style theme twice, and must still compare equal.
bool sameOverride(const std::shared_ptr<const cupertino::CupertinoThemeData>& a,
                  const std::shared_ptr<const cupertino::CupertinoThemeData>& b) {
  // Equal pointers, both null included, match; otherwise both must be non-null and equal by value.
  return a == b || (a && b && *a == *b);
}

}  // namespace

ThemeData ThemeData::create(const ThemeOptions& o) {
  const bool dark = o.brightness == Brightness::dark;
  ThemeData t;
  t.useMaterial3 = o.useMaterial3;
  t.platform = o.platform;
  t.fontFamily = o.fontFamily;
  // 1. The scheme: given, from the seed, or the baseline of the design.
  if (o.colorScheme) {
    // A given scheme is used as is, so its brightness, which brightness() reports, can differ from
    // o.brightness, which still picks the text, icon and legacy colours below.
    t.colorScheme = *o.colorScheme;
  } else if (o.colorSchemeSeed) {
    t.colorScheme = ColorScheme::fromSeed(*o.colorSchemeSeed, o.brightness);
  } else if (o.useMaterial3) {
    t.colorScheme = dark ? ColorScheme::dark() : ColorScheme::light();
  } else {
    t.colorScheme = dark ? ColorScheme::material2Dark() : ColorScheme::material2Light();
  }
  const ColorScheme& cs = t.colorScheme;
  // 2. Type: the scale of the design, coloured for the surface and for the
  // primary colour.
  const TextTheme scale = o.useMaterial3 ? TextTheme::material2021(o.fontFamily)
                                         : TextTheme::material2018(o.fontFamily);
  const Color onSurfaceText = o.useMaterial3 ? cs.onSurface : (dark ? Color::white() : Color(0xDD000000));
  // apply gets no family, so both text themes keep o.fontFamily from the scale.
  t.textTheme = scale.apply(onSurfaceText);
  t.primaryTextTheme = scale.apply(cs.onPrimary);
  // 3. Density and touch targets follow the platform's pointer.
  t.visualDensity = VisualDensity::adaptivePlatformDensity(o.platform);
  // Windows, Linux and macOS get shrinkWrap; every other platform gets padded.
  t.materialTapTargetSize = isDesktop(o.platform) ? MaterialTapTargetSize::shrinkWrap : MaterialTapTargetSize::padded;
  // 4. Icons and the legacy colours older components still read.
  t.iconTheme = {.color = o.useMaterial3 ? cs.onSurface : (dark ? Color::white() : Color(0xDD000000))};
  t.primaryIconTheme = {.color = cs.onPrimary};
  // In dark themes the primary colour is the surface, not cs.primary.
  t.primaryColor = dark ? cs.surface : cs.primary;
  t.canvasColor = cs.surface;
  t.scaffoldBackgroundColor = cs.surface;
  t.cardColor = o.useMaterial3 ? cs.surfaceContainerLow : cs.surface;
  t.dividerColor = o.useMaterial3 ? cs.outlineVariant : (dark ? Color(0x1FFFFFFF) : Color(0x1F000000));
  t.hintColor = dark ? Color(0x99FFFFFF) : Color(0x99000000);
  t.secondaryHeaderColor = o.useMaterial3 ? cs.surfaceContainerHigh : (dark ? Color(0xFF616161) : Color(0xFFEDE7F6));
  t.shadowColor = cs.shadow;
  t.splashColor = dark ? Color(0x40CCCCCC) : Color(0x66C8C8C8);
  t.highlightColor = dark ? Color(0x40CCCCCC) : Color(0x66BCBCBC);
  t.hoverColor = dark ? Color(0x0AFFFFFF) : Color(0x0A000000);
  t.focusColor = dark ? Color(0x1FFFFFFF) : Color(0x1F000000);
  t.unselectedWidgetColor = dark ? Color(0xB3FFFFFF) : Color(0x8A000000);
  t.disabledColor = dark ? Color(0x62FFFFFF) : Color(0x61000000);
  // Page transitions, the iOS-style override, extensions and every sub-theme keep their defaults.
  return t;
}

ThemeData ThemeData::lerp(const ThemeData& a, const ThemeData& b, double t) {
  ThemeData out = lerpFields(a, b, t);
  // Extensions switch at the midpoint: at t = 0.3 the map is a's, and at t = 0.5 it is b's.
  out.extensions = t < 0.5 ? a.extensions : b.extensions;
  for (auto& [type, extension] : out.extensions) {
    auto ia = a.extensions.find(type), ib = b.extensions.find(type);
    // Only a type with a non-null extension in both themes blends. A type present on just the
    // chosen side keeps that side's object; for example, at t = 0.7 a type found only in b stays
    // b's.
    if (ia != a.extensions.end() && ib != b.extensions.end() && ia->second && ib->second)
      extension = ia->second->lerp(*ib->second, t);
  }
  return out;
}

bool operator==(const ThemeData& a, const ThemeData& b) {
  if (a.useMaterial3 != b.useMaterial3 || a.platform != b.platform || a.fontFamily != b.fontFamily ||
      a.materialTapTargetSize != b.materialTapTargetSize || a.pageTransitionsTheme != b.pageTransitionsTheme ||
      !sameOverride(a.cupertinoOverrideTheme, b.cupertinoOverrideTheme) || a.extensions.size() != b.extensions.size())
    return false;
  for (const auto& [type, extension] : a.extensions) {
    auto it = b.extensions.find(type);
    if (it == b.extensions.end()) return false;
    // Two null entries count as equal, one null does not; otherwise the extension's equals
    // decides. With equal sizes and every key of a found in b, the key sets match.
    if (extension != it->second && !(extension && it->second && extension->equals(*it->second))) return false;
  }
  return ThemeData::fields(a) == ThemeData::fields(b);
}

}  // namespace ui::material
