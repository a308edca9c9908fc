/*
 * Implements MediaQuery lookups and its per-aspect change test. Each single-aspect reader
 * registers the caller with one aspect bit, and when a new MediaQuery replaces the old,
 * updateShouldNotifyDependent compares only the fields behind the bits a dependent registered, so
 * a widget that reads the size alone does not rebuild when brightness changes. of and maybeOf
 * register without an aspect and return defaults or null outside any MediaQuery.
 */
#include "ui/widgets/scopes/media_query.h"

namespace ui {

MediaQueryData MediaQueryData::removePadding(bool left, bool top, bool right, bool bottom) const {
  // Only padding and viewPadding are stripped; viewInsets and systemGestureInsets keep their
  // values. Example: padding {10, 20, 10, 30} with only top set becomes {10, 0, 10, 30}.
  MediaQueryData d = *this;
  auto strip = [&](EdgeInsets e) {
    return EdgeInsets{left ? 0 : e.left, top ? 0 : e.top, right ? 0 : e.right, bottom ? 0 : e.bottom};
  };
  d.padding = strip(padding);
  d.viewPadding = strip(viewPadding);
  return d;
}

namespace {

const MediaQueryData& dataFor(BuildContext& context, MediaQueryAspect aspect) {
  // Default data, static so the returned reference stays valid when no MediaQuery encloses the
  // context.
  static const MediaQueryData fallback;
  // Passes the aspect bit with the dependency, so the caller is later tested against this aspect
  // only.
  const auto* w = context.dependOnInheritedWidgetOfExactType<MediaQuery>(uint64_t(aspect));
  return w ? w->props.data : fallback;
}

// Example: aspects 0b10001 (size and padding) holds padding but not devicePixelRatio.
bool has(uint64_t aspects, MediaQueryAspect aspect) { return (aspects & uint64_t(aspect)) != 0; }

}  // namespace

bool MediaQuery::updateShouldNotifyDependent(const InheritedWidget& oldWidget, uint64_t aspects) const {
  const MediaQueryData& a = static_cast<const MediaQuery&>(oldWidget).props.data;
  const MediaQueryData& b = props.data;
  using A = MediaQueryAspect;
  // A dependent is notified when any aspect it registered differs; orientation is derived from
  // size, so the size bit covers it.
  return (has(aspects, A::size) && !(a.size == b.size)) ||
         (has(aspects, A::devicePixelRatio) && a.devicePixelRatio != b.devicePixelRatio) ||
         (has(aspects, A::textScaleFactor) && a.textScaleFactor != b.textScaleFactor) ||
         (has(aspects, A::platformBrightness) && a.platformBrightness != b.platformBrightness) ||
         (has(aspects, A::padding) && !(a.padding == b.padding)) ||
         (has(aspects, A::viewPadding) && !(a.viewPadding == b.viewPadding)) ||
         (has(aspects, A::viewInsets) && !(a.viewInsets == b.viewInsets)) ||
         (has(aspects, A::systemGestureInsets) && !(a.systemGestureInsets == b.systemGestureInsets)) ||
         (has(aspects, A::alwaysUse24HourFormat) && a.alwaysUse24HourFormat != b.alwaysUse24HourFormat) ||
         (has(aspects, A::accessibility) &&
          (a.highContrast != b.highContrast || a.accessibleNavigation != b.accessibleNavigation ||
           a.invertColors != b.invertColors || a.disableAnimations != b.disableAnimations ||
           a.boldText != b.boldText));
}

Size MediaQuery::sizeOf(BuildContext& c) { return dataFor(c, MediaQueryAspect::size).size; }
double MediaQuery::devicePixelRatioOf(BuildContext& c) {
  return dataFor(c, MediaQueryAspect::devicePixelRatio).devicePixelRatio;
}
double MediaQuery::textScaleFactorOf(BuildContext& c) {
  return dataFor(c, MediaQueryAspect::textScaleFactor).textScaleFactor;
}
Brightness MediaQuery::platformBrightnessOf(BuildContext& c) {
  return dataFor(c, MediaQueryAspect::platformBrightness).platformBrightness;
}
EdgeInsets MediaQuery::paddingOf(BuildContext& c) { return dataFor(c, MediaQueryAspect::padding).padding; }
EdgeInsets MediaQuery::viewPaddingOf(BuildContext& c) { return dataFor(c, MediaQueryAspect::viewPadding).viewPadding; }
EdgeInsets MediaQuery::viewInsetsOf(BuildContext& c) { return dataFor(c, MediaQueryAspect::viewInsets).viewInsets; }
bool MediaQuery::alwaysUse24HourFormatOf(BuildContext& c) {
  return dataFor(c, MediaQueryAspect::alwaysUse24HourFormat).alwaysUse24HourFormat;
}

// Bold text is tracked under the accessibility bit, so this caller also rebuilds when any of the
// other four accessibility flags change.
bool MediaQuery::boldTextOf(BuildContext& c) { return dataFor(c, MediaQueryAspect::accessibility).boldText; }

const MediaQueryData* MediaQuery::maybeOf(BuildContext& context) {
  const auto* w = context.dependOnInheritedWidgetOfExactType<MediaQuery>();
  return w ? &w->props.data : nullptr;
}

const MediaQueryData& MediaQuery::of(BuildContext& context) {
  static const MediaQueryData fallback;
  const auto* d = maybeOf(context);
  return d ? *d : fallback;
}

}  // namespace ui
