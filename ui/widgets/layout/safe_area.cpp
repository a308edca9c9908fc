/*
 * Reads the system padding from MediaQuery, pads the child on the enabled sides by at least the
 * minimum, and hands descendants a MediaQuery with that padding removed.
 */
#include "ui/widgets/layout/safe_area.h"

#include "ui/widgets/layout/padding.h"
#include "ui/widgets/scopes/media_query.h"

namespace ui {

WidgetRef SafeArea::build(BuildContext& context) const {
  const MediaQueryData& data = MediaQuery::of(context);
  EdgeInsets padding = data.padding;
  // Optionally takes the bottom value from viewPadding instead of padding.
  if (props.maintainBottomViewPadding) padding.bottom = data.viewPadding.bottom;
  // Each side is the larger of the system inset and the minimum: top inset 24 with minimum 8 gives
  // 24, and with top disabled it gives max(0, 8) = 8.
  const EdgeInsets insets{
      std::max(props.left ? padding.left : 0, props.minimum.left),
      std::max(props.top ? padding.top : 0, props.minimum.top),
      std::max(props.right ? padding.right : 0, props.minimum.right),
      std::max(props.bottom ? padding.bottom : 0, props.minimum.bottom),
  };
  // Descendants see the padding removed on the same sides, so a nested SafeArea does not pad them
  // twice.
  return make<Padding>({
      .padding = insets,
      .child = make<MediaQuery>(
          {.data = data.removePadding(props.left, props.top, props.right, props.bottom), .child = props.child}),
  });
}

}  // namespace ui
