/*
 * Puts a badge on a control's child. A plain text or number becomes a label with default styling,
 * while a badge child control supplies the label, colours, sizes, padding, alignment and offset.
 * The settings are gathered into one look, a rounded box is sized from it, and the box is laid
 * over the child in an unclipped stack so it can hang past the child's edges.
 */
#include "tundel/controls/control_badge.h"

#include "tundel/utils/alignment.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/text_style.h"
#include "tundel/widgets/control_children.h"
#include "ui/widgets/layout/overflow_box.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/text/text.h"
#include "ui/widgets/effects/transform.h"

namespace tundel {
namespace {

constexpr ui::Color kBadgeColor(0xFFB3261E), kBadgeTextColor(0xFFFFFFFF);
constexpr double kLargeSize = 16, kSmallSize = 6;

// Each field keeps its default when the badge control leaves that property out.
struct BadgeLook {
  ui::WidgetRef label;  // null: the small dot
  ui::Color color = kBadgeColor;
  double largeSize = kLargeSize;
  double smallSize = kSmallSize;
  ui::EdgeInsets padding = ui::EdgeInsets::symmetric(4, 0);
  ui::Alignment alignment = ui::Alignment::topRight();
  std::optional<ui::Offset> offset;
};

ui::WidgetRef badgeBox(const BadgeLook& look) {
  // A label uses the large height and no label uses the small dot size. The radius is half the
  // height and the minimum width equals it, so 16 high gives a box at least 16 wide with radius 8:
  // round for one character, stretching into a pill for longer labels.
  const double size = look.label ? look.largeSize : look.smallSize;
  return ui::make<ui::Container>({
      .alignment = ui::Alignment::center(),
      .padding = look.label ? std::optional<ui::EdgeInsetsGeometry>(look.padding) : std::nullopt,
      .decoration = ui::BoxDecoration{.color = look.color, .borderRadius = ui::BorderRadius::circular(size / 2)},
      .height = size,
      .constraints = ui::BoxConstraints{.minWidth = size},
      .child = look.label,
  });
}

ui::WidgetRef placed(ui::WidgetRef child, const BadgeLook& look) {
  // Straddles the corner: half outside, as far as the default offset goes.
  const ui::Offset shift = look.offset.value_or(look.label ? ui::Offset{4, -4} : ui::Offset{0, 0});
  // The overflow box lifts the parent's limits so the badge keeps its own size at the chosen
  // alignment. The translation then shifts it; with a label and no offset, that is 4 right and 4
  // up.
  ui::WidgetRef badge = ui::make<ui::OverflowBox>({
      .minWidth = 0.0,
      .maxWidth = ui::kInfinity,
      .minHeight = 0.0,
      .maxHeight = ui::kInfinity,
      .alignment = look.alignment,
      .child = ui::Transform::translate(shift, badgeBox(look)),
  });
  // Positioned.fill makes the overflow box cover the child's area, so the alignment refers to the
  // child's corners.
  return ui::make<ui::Stack>({
      .clipBehavior = ui::Clip::none,
      .children = {std::move(child), ui::Positioned::fill(std::move(badge))},
  });
}

ui::WidgetRef labelText(std::string text, const ui::TextStyle& style) {
  return ui::make<ui::Text>({.data = std::move(text), .style = style});
}

}  // namespace

ui::WidgetRef withBadge(const Control& control, const ThemeColors* theme, ui::WidgetRef child) {
  const Value badge = rawProperty(control, "badge");
  if (badge.isNull()) return child;
  const ui::TextStyle plainStyle{.color = kBadgeTextColor, .fontSize = 11.0};
  BadgeLook look;
  // A text or number takes the shortcut with every default look.
  if (badge.isString() || badge.isNumber()) {
    look.label = labelText(valueText(badge), plainStyle);
    return placed(std::move(child), look);
  }
  const ControlRef description = control.child("badge", false);
  // A badge that is neither a text, a number nor backed by a badge child control leaves the child
  // unchanged.
  if (!description) return child;
  // Its changes rebuild the badged control.
  description->setNotifyParent(true);
  const Control& d = *description;
  ui::TextStyle style = plainStyle;
  if (const auto color = getColor(d, "text_color", theme)) style.color = color;
  // text_color is applied first and a given text style merges over it, so the style's own colour
  // wins.
  if (const auto given = getTextStyle(d, "text_style", theme)) style = style.merge(*given);
  // label_visible defaults to true. False leaves the label null, and a small dot is drawn.
  if (parseBool(rawProperty(d, "label_visible"), true))
    look.label = buildTextOrWidget(d, "label", {.textStyle = style});
  look.color = getColor(d, "bgcolor", theme).value_or(kBadgeColor);
  look.largeSize = parseLength(rawProperty(d, "large_size"), kLargeSize);
  look.smallSize = parseLength(rawProperty(d, "small_size"), kSmallSize);
  look.padding = parseEdgeInsets(rawProperty(d, "padding")).value_or(look.padding);
  look.alignment = parseAlignment(rawProperty(d, "alignment")).value_or(look.alignment);
  look.offset = parseOffset(rawProperty(d, "offset"));
  return placed(std::move(child), look);
}

}  // namespace tundel
