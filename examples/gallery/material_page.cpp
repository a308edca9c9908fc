/*
 * Builds a two-by-two grid of panes that each show the same set of material and iOS-style
 * components under a different theme. materialGalleryPage pairs the panes into rows with half(),
 * and each pane comes from pane(), which makes a ThemeData from a seed colour and a brightness and
 * wraps an app bar plus the component sample in Theme and Material. The small helpers icon, text
 * and row keep the sample short. Every callback is the same empty noop lambda, so the buttons take
 * their enabled look without doing anything.
 */
#include "material_page.h"

#include "ui/cupertino/cupertino_activity_indicator.h"
#include "ui/cupertino/cupertino_button.h"
#include "ui/material/buttons/elevated_button.h"
#include "ui/material/buttons/filled_button.h"
#include "ui/material/buttons/filled_tonal_button.h"
#include "ui/material/buttons/floating_action_button.h"
#include "ui/material/buttons/icon_button.h"
#include "ui/material/buttons/outlined_button.h"
#include "ui/material/buttons/text_button.h"
#include "ui/material/components/app_bar.h"
#include "ui/material/components/badge.h"
#include "ui/material/components/card.h"
#include "ui/material/components/circular_progress_indicator.h"
#include "ui/material/components/divider.h"
#include "ui/material/components/linear_progress_indicator.h"
#include "ui/material/components/snack_bar.h"
#include "ui/material/icon/icon.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/wrap.h"
#include "ui/widgets/text/text.h"

using namespace ui;
using namespace ui::material;

namespace {

// Looks the glyph up by name in the icon font family given here; main.cpp loads the icon fonts
// before this page is built.
WidgetRef icon(const char* name) { return make<Icon>({.icon = IconData{"Material Icons", name}}); }
WidgetRef text(const std::string& s) { return make<Text>({.data = s}); }
// A Wrap rather than a Row, so items that do not fit the pane's width flow onto a new run 8 px
// below instead of overflowing.
WidgetRef row(WidgetList children) {
  return make<Wrap>({.spacing = 8, .runSpacing = 8, .crossAxisAlignment = WrapCrossAlignment::center,
                     .children = std::move(children)});
}

// The theme is made once per pane and passed to Theme as a shared pointer to const. The platform
// is fixed to windows rather than taken from the host, so the four panes differ only in seed and
// brightness.
WidgetRef pane(const std::string& title, Color seed, Brightness brightness) {
  const auto theme = std::make_shared<const ThemeData>(
      ThemeData::create({.brightness = brightness, .colorSchemeSeed = seed, .platform = TargetPlatform::windows}));
  // Passing this callback is what makes a button enabled. The FilledButton labelled Disabled is
  // the only button built without onPressed.
  auto noop = [] {};
  WidgetRef body = make<Column>({
      .crossAxisAlignment = CrossAxisAlignment::start,
      .spacing = 4,
      .children = {
          row({make<ElevatedButton>({.onPressed = noop, .child = text("Elevated")}),
               make<FilledButton>({.onPressed = noop, .child = text("Filled")}),
               make<FilledTonalButton>({.onPressed = noop, .icon = icon("add"), .child = text("Tonal")}),
               make<OutlinedButton>({.onPressed = noop, .child = text("Outlined")}),
               make<TextButton>({.onPressed = noop, .child = text("Text")}),
               make<FilledButton>({.child = text("Disabled")})}),
          row({make<IconButton>({.icon = icon("favorite"), .onPressed = noop}),
               make<IconButton>({.icon = icon("settings"), .onPressed = noop, .variant = IconButtonVariant::filled}),
               make<IconButton>({.icon = icon("edit"), .onPressed = noop, .variant = IconButtonVariant::filledTonal}),
               make<IconButton>({.icon = icon("delete"), .onPressed = noop, .variant = IconButtonVariant::outlined}),
               make<IconButton>({.icon = icon("star_border"), .isSelected = true, .selectedIcon = icon("star"),
                                 .onPressed = noop, .variant = IconButtonVariant::outlined}),
               make<Badge>({.text = "3", .child = icon("mail")}),
               make<Badge>({.child = icon("notifications")}),
               make<FloatingActionButton>({.child = icon("add"), .onPressed = noop, .size = FloatingActionButtonSize::small}),
               make<FloatingActionButton>({.child = icon("edit"), .onPressed = noop}),
               make<FloatingActionButton>({.child = icon("navigation"), .label = text("Navigate"), .onPressed = noop,
                                           .size = FloatingActionButtonSize::extended})}),
          row({make<Card>({.child = make<Padding>({.padding = EdgeInsets::all(12), .child = text("Elevated card")})}),
               make<Card>({.variant = CardVariant::filled,
                           .child = make<Padding>({.padding = EdgeInsets::all(12), .child = text("Filled card")})}),
               make<Card>({.variant = CardVariant::outlined,
                           .child = make<Padding>({.padding = EdgeInsets::all(12), .child = text("Outlined card")})}),
               make<CircularProgressIndicator>({.value = 0.7}),
               make<CircularProgressIndicator>({}),
               make<cupertino::CupertinoActivityIndicator>({})}),
          make<SizedBox>({.width = 600.0, .child = make<LinearProgressIndicator>({.value = 0.4})}),
          make<SizedBox>({.width = 600.0, .child = make<Divider>({})}),
          row({make<cupertino::CupertinoButton>({.onPressed = noop, .child = text("Plain")}),
               make<cupertino::CupertinoButton>({.onPressed = noop, .variant = cupertino::CupertinoButtonVariant::filled,
                                                 .child = text("Filled")}),
               make<cupertino::CupertinoButton>({.onPressed = noop, .variant = cupertino::CupertinoButtonVariant::tinted,
                                                 .child = text("Tinted")})}),
          make<SizedBox>({.width = 600.0,
                          .child = make<SnackBar>({.content = text("Snack bar message"),
                                                   .action = SnackBarAction{"Undo", noop},
                                                   .behavior = SnackBarBehavior::floating})}),
      },
  });
  // Theme sits above Material so the surface and everything under it read this pane's colours.
  // primary is false because the app bar sits inside a pane, not at the top of a window.
  return make<Theme>({
      .data = theme,
      .child = make<Material>({.child = make<Column>({
                                   .crossAxisAlignment = CrossAxisAlignment::stretch,
                                   .children = {make<AppBar>({.leading = make<IconButton>({.icon = icon("menu"), .onPressed = noop}),
                                                              .title = text(title),
                                                              .actions = {make<IconButton>({.icon = icon("search"), .onPressed = noop})},
                                                              .primary = false}),
                                                make<Expanded>({.child = make<Padding>({.padding = EdgeInsets::all(8),
                                                                                        .child = body})})},
                               })}),
  });
}

}  // namespace

// Four panes: purple and green seeds, each in light and dark. The two rows are Expanded inside a
// stretched Column, so they split the page height between them.
WidgetRef materialGalleryPage() {
  // Makes one row of the grid: both panes are Expanded and stretched, so they split the row's
  // width and fill its height.
  auto half = [](WidgetRef a, WidgetRef b) {
    return make<Expanded>({.child = make<Row>({.crossAxisAlignment = CrossAxisAlignment::stretch,
                                               .children = {make<Expanded>({.child = a}), make<Expanded>({.child = b})}})});
  };
  return make<Column>({
      .crossAxisAlignment = CrossAxisAlignment::stretch,
      .children = {half(pane("Light, purple seed", Color(0xFF6750A4), Brightness::light),
                        pane("Dark, purple seed", Color(0xFF6750A4), Brightness::dark)),
                   half(pane("Light, green seed", Color(0xFF2E7D32), Brightness::light),
                        pane("Dark, green seed", Color(0xFF2E7D32), Brightness::dark))},
  });
}
