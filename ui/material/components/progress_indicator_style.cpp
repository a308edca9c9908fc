/*
 * Resolves the linear and circular indicator styles in the same order: widget overrides, then the
 * progress indicator theme, then defaults. The defaults depend on useMaterial3 and on the 2023
 * flag, which itself defaults to true under material 2.
 */
#include "ui/material/components/progress_indicator_style.h"

namespace ui::material {

ProgressIndicatorStyle resolveLinearProgressStyle(const ThemeData& theme, const ProgressIndicatorOverrides& o) {
  const ProgressIndicatorThemeData& t = theme.progressIndicatorTheme;
  const ColorScheme& cs = theme.colorScheme;
  ProgressIndicatorStyle s;
  s.year2023 = o.year2023.value_or(t.year2023.value_or(!theme.useMaterial3));
  s.color = o.color.value_or(t.color.value_or(cs.primary));
  // Material 2 uses the indicator colour at 24% opacity; material 3 uses surfaceContainerHighest
  // in the 2023 look and secondaryContainer otherwise.
  const Color defaultTrack = !theme.useMaterial3 ? s.color.withOpacity(0.24)
                             : s.year2023        ? cs.surfaceContainerHighest
                                                 : cs.secondaryContainer;
  s.trackColor = o.trackColor.value_or(t.linearTrackColor.value_or(defaultTrack));
  s.minHeight = o.minHeight.value_or(t.linearMinHeight.value_or(4));
  // The 2023 look forces a zero gap, overriding any value set; it does the same for the stop dot's
  // radius below.
  s.trackGap = s.year2023 ? 0 : o.trackGap.value_or(t.trackGap.value_or(4));
  // The stop dot's colour and radius have no override field; only the theme sets them.
  s.stopIndicatorColor = t.stopIndicatorColor.value_or(s.color);
  s.stopIndicatorRadius = s.year2023 ? 0 : t.stopIndicatorRadius.value_or(2);
  s.borderRadius = o.borderRadius.value_or(
      t.borderRadius.value_or(s.year2023 ? BorderRadius{} : BorderRadius::circular(s.minHeight / 2)));
  return s;
}

ProgressIndicatorStyle resolveCircularProgressStyle(const ThemeData& theme, const ProgressIndicatorOverrides& o,
                                                    bool determinate) {
  const ProgressIndicatorThemeData& t = theme.progressIndicatorTheme;
  const ColorScheme& cs = theme.colorScheme;
  ProgressIndicatorStyle s;
  s.year2023 = o.year2023.value_or(t.year2023.value_or(!theme.useMaterial3));
  s.color = o.color.value_or(t.color.value_or(cs.primary));
  // The current look has a track only while it shows a known amount.
  const Color defaultTrack = s.year2023 || !determinate ? Color::transparent() : cs.secondaryContainer;
  s.trackColor = o.trackColor.value_or(t.circularTrackColor.value_or(defaultTrack));
  s.strokeWidth = o.strokeWidth.value_or(t.strokeWidth.value_or(4));
  s.trackGap = s.year2023 ? 0 : o.trackGap.value_or(t.trackGap.value_or(4));
  // Ends are square in the 2023 look and round otherwise.
  s.strokeCap = o.strokeCap.value_or(t.strokeCap.value_or(s.year2023 ? StrokeCap::square : StrokeCap::round));
  return s;
}

}  // namespace ui::material
