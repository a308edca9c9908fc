/*
 * Builds the material desktop context menu as a column of hoverable rows inside a rounded surface.
 * materialTextContextMenu reads the theme and localisations once, then creates one MenuRow per
 * item in the given order, all sharing one text style and hover colour. MenuRowState only tracks
 * whether the pointer is over its row. IntrinsicWidth sizes the menu to its widest row, and the
 * column's stretch alignment makes every row's hover fill span that width.
 */
#include "ui/material/components/desktop_text_selection_toolbar.h"

#include "ui/material/localizations/material_localizations.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/intrinsic_width.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/text/text.h"

namespace ui::material {

namespace {

// Maps a button type to its localised label; a type outside the four cases gets an empty string,
// so its row shows no text.
QString labelFor(const MaterialLocalizations& l, ContextMenuButtonType type) {
  switch (type) {
    case ContextMenuButtonType::cut: return l.cutButtonLabel();
    case ContextMenuButtonType::copy: return l.copyButtonLabel();
    case ContextMenuButtonType::paste: return l.pasteButtonLabel();
    case ContextMenuButtonType::selectAll: return l.selectAllButtonLabel();
  }
  return {};
}

// One row of the menu, highlighted while the mouse is over it.
class MenuRow final : public StatefulWidget {
 public:
  // Holds resolved values only; hover is the fill shown while the pointer is inside the row.
  struct Props {
    std::string label;
    std::function<void()> onPressed;
    TextStyle style;
    Color hover;
  };
  explicit MenuRow(Props p) : props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class MenuRowState final : public State<MenuRow> {
  // Set by the MouseRegion's enter and exit events; each change rebuilds the row with or without
  // its hover fill.
  bool hovered_ = false;
  // The opaque hit test lets a tap anywhere on the row, padding included, reach onPressed; each
  // row is at least 112 by 32 px, with 12 px of horizontal and 7 px of vertical padding.
  WidgetRef build(BuildContext&) override {
    const MenuRow::Props& p = widget().props;
    return make<MouseRegion>({
        .onEnter = [this](const PointerEvent&) { setState([&] { hovered_ = true; }); },
        .onExit = [this](const PointerEvent&) { setState([&] { hovered_ = false; }); },
        .cursor = MouseCursor(SystemMouseCursor::click),
        .child = make<GestureDetector>({
            .onTap = p.onPressed,
            .behavior = HitTestBehavior::opaque,
            .child = make<DecoratedBox>({
                .decoration = {.color = hovered_ ? p.hover : Color::transparent()},
                .child = make<ConstrainedBox>({
                    .constraints = {.minWidth = 112, .minHeight = 32},
                    .child = make<Padding>({.padding = EdgeInsets::symmetric(12, 7),
                                            .child = make<Text>({.data = p.label, .style = p.style})}),
                }),
            }),
        }),
    });
  }
};

std::unique_ptr<StateBase> MenuRow::createState() const { return std::make_unique<MenuRowState>(); }

}  // namespace

WidgetRef materialTextContextMenu(BuildContext& context, const TextContextMenuData& data) {
  const ThemeData& theme = Theme::of(context);
  const ColorScheme& cs = theme.colorScheme;
  const MaterialLocalizations& l = MaterialLocalizations::of(context);
  const TextStyle style = theme.textTheme.bodyMedium.merge({.color = cs.onSurface});
  // onSurface at 8% opacity, the hover fill shared by every row.
  const Color hover = cs.onSurface.withOpacity(0.08);
  WidgetList rows;
  // Each item's onPressed becomes its row's tap handler, and its QString label is converted to
  // std::string for Text.
  for (const ContextMenuButtonItem& item : data.items)
    rows.push_back(make<MenuRow>(
        {.label = labelFor(l, item.type).toStdString(), .onPressed = item.onPressed, .style = style, .hover = hover}));
  // The surface is surfaceContainer with 4 px corners and a 25% shadow 2 px down with blur 6; 8 px
  // of vertical padding sits above the first row and below the last.
  return make<IntrinsicWidth>({.child = make<DecoratedBox>({
                                   .decoration = {.color = cs.surfaceContainer,
                                                  .borderRadius = BorderRadius::circular(4),
                                                  .boxShadow = {{.color = cs.shadow.withOpacity(0.25),
                                                                 .offset = {0, 2},
                                                                 .blurRadius = 6}}},
                                   .child = make<Padding>({
                                       .padding = EdgeInsets::symmetric(0, 8),
                                       .child = make<Column>({.mainAxisSize = MainAxisSize::min,
                                                              .crossAxisAlignment = CrossAxisAlignment::stretch,
                                                              .children = std::move(rows)}),
                                   }),
                               })});
}

}  // namespace ui::material
