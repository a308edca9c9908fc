#include "ui/widgets/scopes/media_query.h"

namespace ui {

MediaQueryData MediaQueryData::removePadding(bool left, bool top, bool right, bool bottom) const {
  MediaQueryData d = *this;
  auto strip = [&](EdgeInsets e) {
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
  static const MediaQueryData fallback;
  const auto* d = maybeOf(context);
  return d ? *d : fallback;
}

}  // namespace ui
