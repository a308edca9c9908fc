/*
 * Implements padding removal on MediaQueryData and the lookups for MediaQuery and Directionality.
 * Each lookup depends on the nearest ancestor of its type and falls back to a default when there
 * is none.
 */
#include "ui/widgets/media_query.h"

namespace ui {

MediaQueryData MediaQueryData::removePadding(bool left, bool top, bool right, bool bottom) const {
  MediaQueryData d = *this;
  auto strip = [&](EdgeInsets e) {
    // Each true flag zeroes that side in both padding and viewPadding. For example, only top set
    // on top 24 gives top 0 and keeps the others.
    return EdgeInsets{left ? 0 : e.left, top ? 0 : e.top, right ? 0 : e.right, bottom ? 0 : e.bottom};
  };
  d.padding = strip(padding);
  d.viewPadding = strip(viewPadding);
  return d;
}

const MediaQueryData* MediaQuery::maybeOf(BuildContext& context) {
  const auto* w = context.dependOnInheritedWidgetOfExactType<MediaQuery>();
  return w ? &w->props.data : nullptr;
}

const MediaQueryData& MediaQuery::of(BuildContext& context) {
  // A function-local static keeps the returned reference valid when there is no MediaQuery above.
  static const MediaQueryData fallback;
  const auto* d = maybeOf(context);
  return d ? *d : fallback;
}

std::optional<TextDirection> Directionality::maybeOf(BuildContext& context) {
  const auto* w = context.dependOnInheritedWidgetOfExactType<Directionality>();
  if (!w) return std::nullopt;
  return w->props.textDirection;
}

// The direction falls back to left-to-right when no Directionality is above.
TextDirection Directionality::of(BuildContext& context) { return maybeOf(context).value_or(TextDirection::ltr); }

}  // namespace ui
