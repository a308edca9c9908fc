/*
 * Builds the context menu's widgets: each item becomes a clickable label row in a white, rounded,
 * shadowed box. textContextMenuLayer stacks a built menu at its anchor over a full-size catcher
 * that calls dismiss on a primary or secondary press. The menu is built first, then handed to the
 * layer with the anchor and a dismiss callback.
 */
#include "ui/widgets/editing/text_context_menu.h"

#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/intrinsic_width.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/text/text.h"

namespace ui {

// The labels are fixed English strings.
std::string contextMenuButtonLabel(ContextMenuButtonType type) {
  switch (type) {
    case ContextMenuButtonType::cut: return "Cut";
    case ContextMenuButtonType::copy: return "Copy";
    case ContextMenuButtonType::paste: return "Paste";
    case ContextMenuButtonType::selectAll: return "Select all";
  }
  // Only a value outside the enum gets here, and it gives an empty label.
  return {};
}

// Only the items are read; the context and data.anchor are unused here, and the layer places the
// menu.
WidgetRef defaultTextContextMenu(BuildContext&, const TextContextMenuData& data) {
  WidgetList rows;
  for (const ContextMenuButtonItem& item : data.items) {
    // Each row shows the click cursor and runs onPressed on tap. The opaque behaviour makes taps
    // on the padding count too.
    rows.push_back(make<MouseRegion>({
        .cursor = MouseCursor(SystemMouseCursor::click),
        .child = make<GestureDetector>({
            .onTap = item.onPressed,
            .behavior = HitTestBehavior::opaque,
            .child = make<Padding>({
                .padding = EdgeInsets::symmetric(12, 8),
                .child = make<Text>({.data = contextMenuButtonLabel(item.type),
                                     .style = {.color = Color::black(), .fontSize = 14}}),
            }),
        }),
    }));
  }
  // IntrinsicWidth sizes the box to the widest label, and the stretched column gives every row
  // that width.
  return make<IntrinsicWidth>({.child = make<DecoratedBox>({
                                   .decoration = {.color = Color::white(),
                                                  .borderRadius = BorderRadius::circular(4),
                                                  .boxShadow = {{.color = Color::fromARGB(0x40, 0, 0, 0),
                                                                 .offset = {0, 2},
                                                                 .blurRadius = 6}}},
                                   .child = make<Column>({.mainAxisSize = MainAxisSize::min,
                                                          .crossAxisAlignment = CrossAxisAlignment::stretch,
                                                          .children = std::move(rows)}),
                               })});
}

// dismiss is copied into both handlers, so it must stay callable while the layer is shown.
WidgetRef textContextMenuLayer(Offset anchor, WidgetRef menu, std::function<void()> dismiss) {
  // The catcher comes first and so lies under the menu. Presses on the menu reach the menu, and
  // presses anywhere else hit the opaque box and dismiss.
  return make<Stack>({.children = {
                          make<GestureDetector>({
                              .onTapDown = [dismiss](const TapDownDetails&) { dismiss(); },
                              .onSecondaryTapDown = [dismiss](const TapDownDetails&) { dismiss(); },
                              .behavior = HitTestBehavior::opaque,
                              .child = SizedBox::expand(),
                          }),
                          make<Positioned>({.left = anchor.dx, .top = anchor.dy, .child = std::move(menu)}),
                      }});
}

}  // namespace ui
