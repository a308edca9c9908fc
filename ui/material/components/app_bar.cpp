/*
 * Builds the top app bar. Each visual value is taken from the widget's props, else the app bar
 * theme, else a material 3 or material 2 default chosen by useMaterial3. The leading, title and
 * action widgets are tagged with the ids leading, middle and trailing, which ToolbarLayout looks
 * up to size and place them. The toolbar is then wrapped in a text style, an icon theme, optional
 * status-bar padding and a Material surface.
 */
#include "ui/material/components/app_bar.h"

#include "ui/material/buttons/icon_button.h"
#include "ui/material/components/scaffold.h"
#include "ui/material/icon/icon.h"
#include "ui/material/icon/icon_theme.h"
#include "ui/material/localizations/localizations.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/rendering/render_custom_multi_child_layout.h"
#include "ui/widgets/layout/custom_multi_child_layout.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/text/default_text_style.h"

#include <algorithm>

namespace ui::material {
namespace {

// Leading at the start, actions at the end, the title between them: at the
// start after the spacing, or centred on the bar when it fits.
class ToolbarLayout final : public MultiChildLayoutDelegate {
 public:
  ToolbarLayout(bool centerMiddle, double middleSpacing, TextDirection direction)
      : centerMiddle_(centerMiddle), middleSpacing_(middleSpacing), direction_(direction) {}

  // Leading gets the bar's height as both of its height bounds and sits at the top, while trailing
  // may be shorter and is centred vertically. Both are laid out before the middle, because the
  // middle's room depends on their widths.
  void performLayout(MultiChildLayoutContext& c, Size size) const override {
    const bool rtl = direction_ == TextDirection::rtl;
    double leadingWidth = 0, trailingWidth = 0;
    if (c.hasChild("leading")) {
      const Size s = c.layoutChild("leading", {0, size.width, size.height, size.height});
      leadingWidth = s.width;
      c.positionChild("leading", {rtl ? size.width - s.width : 0, 0});
    }
    if (c.hasChild("trailing")) {
      const Size s = c.layoutChild("trailing", {0, size.width, 0, size.height});
      trailingWidth = s.width;
      c.positionChild("trailing", {rtl ? 0 : size.width - s.width, (size.height - s.height) / 2});
    }
    if (!c.hasChild("middle")) return;
    // Worked: width 400, leading 56, spacing 16 and trailing 96 give start 72 and available 400 -
    // 72 - 96 - 16 = 216.
    const double start = leadingWidth > 0 ? leadingWidth + middleSpacing_ : middleSpacing_;
    const double available = std::max(0.0, size.width - start - trailingWidth - middleSpacing_);
    const Size s = c.layoutChild("middle", {0, available, 0, size.height});
    double x = start;
    // On that bar, a 200-wide title's centred x of 100 is clamped to at most 400 - 96 - 16 - 200 =
    // 88. The outer max keeps the upper bound at or above start, which std::clamp requires.
    if (centerMiddle_) {
      x = (size.width - s.width) / 2;
      // Never over the leading or trailing widgets.
      x = std::clamp(x, start, std::max(start, size.width - trailingWidth - middleSpacing_ - s.width));
    }
    // x is measured from the start edge, so right-to-left layouts mirror it.
    c.positionChild("middle", {rtl ? size.width - x - s.width : x, (size.height - s.height) / 2});
  }

  // A delegate of another type always forces a new layout.
  bool shouldRelayout(const MultiChildLayoutDelegate& old) const override {
    const auto* o = dynamic_cast<const ToolbarLayout*>(&old);
    return !o || o->centerMiddle_ != centerMiddle_ || o->middleSpacing_ != middleSpacing_ ||
           o->direction_ != direction_;
  }

 private:
  bool centerMiddle_;
  double middleSpacing_;
  TextDirection direction_;
};

}  // namespace

WidgetRef AppBar::build(BuildContext& context) const {
  const ThemeData& theme = Theme::of(context);
  const AppBarThemeData& t = theme.appBarTheme;
  const ColorScheme& cs = theme.colorScheme;
  const bool m3 = theme.useMaterial3;

  // Material 3 defaults to surfaceContainer while content is scrolled under and to surface
  // otherwise; material 2 uses surface in dark themes and primary in light ones.
  const Color background = props.backgroundColor.value_or(
      t.backgroundColor.value_or(m3 ? (props.scrolledUnder ? cs.surfaceContainer : cs.surface)
                                    : (theme.brightness() == Brightness::dark ? cs.surface : cs.primary)));
  const Color foreground = props.foregroundColor.value_or(t.foregroundColor.value_or(
      m3 ? cs.onSurface : (theme.brightness() == Brightness::dark ? cs.onSurface : cs.onPrimary)));
  // Scrolled-under elevation has its own chain of fallbacks: under material 3 the bar rises from 0
  // to 3 when content scrolls under it.
  const double elevation = props.scrolledUnder ? props.scrolledUnderElevation.value_or(
                                                     t.scrolledUnderElevation.value_or(m3 ? 3.0 : 4.0))
                                               : props.elevation.value_or(t.elevation.value_or(m3 ? 0.0 : 4.0));
  const double height = props.toolbarHeight.value_or(
      t.toolbarHeight.value_or(m3 ? kMaterial3ToolbarHeight : kMaterial2ToolbarHeight));
  // Only the default style gets the foreground colour merged in; a style from props or the theme
  // is used as given.
  const TextStyle titleStyle = props.titleTextStyle.value_or(t.titleTextStyle.value_or(
      (m3 ? theme.textTheme.titleLarge : theme.primaryTextTheme.titleLarge).merge({.color = foreground})));
  const TextStyle toolbarStyle = props.toolbarTextStyle.value_or(
      t.toolbarTextStyle.value_or(theme.textTheme.bodyMedium.merge({.color = foreground})));
  // iOS and macOS centre short titles; the others start them.
  const bool apple = theme.platform == TargetPlatform::iOS || theme.platform == TargetPlatform::macOS;
  // The default depends on the number of actions, not on the title: on iOS or macOS, two or more
  // actions turn centring off.
  const bool center = props.centerTitle.value_or(t.centerTitle.value_or(apple && props.actions.size() < 2));

  WidgetRef leading = props.leading;
  // A menu button is implied only when no leading widget was given and the nearest scaffold has a
  // drawer; pressing it opens that drawer.
  if (!leading && props.automaticallyImplyLeading) {
    if (ScaffoldState* scaffold = Scaffold::maybeOf(context); scaffold && scaffold->hasDrawer()) {
      leading = make<IconButton>({
          .icon = make<Icon>({.icon = IconData{"Material Icons", "menu"}}),
          .onPressed = [scaffold] { scaffold->openDrawer(); },
      });
    }
  }

  // Missing pieces are simply not added; the layout checks each id with hasChild.
  WidgetList children;
  if (leading) {
    children.push_back(make<LayoutId>({
        .id = "leading",
        .child = make<SizedBox>({.width = props.leadingWidth.value_or(kLeadingWidth), .child = leading}),
    }));
  }
  if (props.title) {
    children.push_back(make<LayoutId>({
        .id = "middle",
        .child = make<DefaultTextStyle>(
            {.data = {.style = titleStyle, .softWrap = false, .overflow = TextOverflow::ellipsis},
             .child = withSemantics(props.title, {.header = true})}),
    }));
  }
  if (!props.actions.empty()) {
    children.push_back(make<LayoutId>({
        .id = "trailing",
        .child = make<Padding>({.padding = props.actionsPadding.value_or(t.actionsPadding.value_or(EdgeInsets{})),
                                .child = make<Row>({.mainAxisSize = MainAxisSize::min, .children = props.actions})}),
    }));
  }
  WidgetRef toolbar = make<SizedBox>({
      .height = height,
      .child = make<CustomMultiChildLayout>({
          .delegate = std::make_shared<ToolbarLayout>(
              center, props.titleSpacing.value_or(t.titleSpacing.value_or(kTitleSpacing)),
              Directionality::maybeOf(context).value_or(TextDirection::ltr)),
          .children = std::move(children),
      }),
  });
  toolbar = make<DefaultTextStyle>({.data = {.style = toolbarStyle}, .child = toolbar});
  toolbar = IconTheme::merge(context, {.color = foreground, .size = 24}, toolbar);
  // The top inset is added above the fixed toolbar height, so the bar grows by that amount.
  if (props.primary) {
    toolbar = make<Padding>(
        {.padding = EdgeInsets::fromLTRB(0, MediaQuery::of(context).padding.top, 0, 0), .child = toolbar});
  }
  const bool transparent = props.forceMaterialTransparency;
  // Surface tint and shape fall back only to the theme, with no built-in default.
  return make<Material>({
      .type = transparent ? MaterialType::transparency : MaterialType::canvas,
      .elevation = elevation,
      .color = background,
      .shadowColor = props.shadowColor.value_or(t.shadowColor.value_or(cs.shadow)),
      .surfaceTintColor = props.surfaceTintColor ? props.surfaceTintColor : t.surfaceTintColor,
      .shape = props.shape ? props.shape : t.shape,
      .child = toolbar,
  });
}

}  // namespace ui::material
