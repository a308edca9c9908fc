/*
 * Lays out a row or column of outlined toggle buttons, one per segment, and works out the new
 * selection when one is pressed. selectionAfterPress takes the current values and the pressed
 * value and applies the single or multi selection rules. build gives each segment a button whose
 * press calls that function and reports the result only if it differs. The corner radius of each
 * segment comes from its position, and segmentDefaults styles it.
 */
#include "ui/material/components/segmented_button.h"

#include "ui/material/buttons/button_defaults.h"
#include "ui/material/buttons/button_style_button.h"
#include "ui/material/components/tooltip.h"
#include "ui/material/icon/icon.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"

#include <algorithm>

namespace ui::material {
namespace {

using S = WidgetState;
template <class T>
using P = WidgetStateProperty<T>;

constexpr double kEndRadius = 20;

// The outer corners of the first and last segment are rounded; the inner
// ones are square, so the segments read as one pill.
BorderRadius cornersOf(size_t index, size_t count, Axis direction) {
  // The fields are given as top-left, top-right, bottom-left, bottom-right. With count 1 the
  // segment is both first and last, so all four corners are round. With count 3, index 1 is square
  // all round.
  const Radius round = Radius::circular(kEndRadius);
  const bool first = index == 0, last = index + 1 == count;
  if (direction == Axis::horizontal)
    return {first ? round : Radius{}, last ? round : Radius{}, first ? round : Radius{}, last ? round : Radius{}};
  return {first ? round : Radius{}, first ? round : Radius{}, last ? round : Radius{}, last ? round : Radius{}};
}

ButtonStyle segmentDefaults(const ThemeData& theme, BorderRadius corners) {
  const ColorScheme& cs = theme.colorScheme;
  const Color disabled = cs.onSurface.withOpacity(0.38);
  // Starts from the outlined button defaults. Selected segments get the secondary container fill,
  // and the rest stay transparent so only the outline shows.
  ButtonStyle s = defaultButtonStyle(ButtonKind::outlined, theme);
  s.backgroundColor = P<Color>::byState({{S::selected, cs.secondaryContainer}}, Color::transparent());
  s.foregroundColor =
      P<Color>::byState({{S::disabled, disabled}, {S::selected, cs.onSecondaryContainer}}, cs.onSurface);
  s.iconColor = s.foregroundColor;
  s.overlayColor = stateLayerOver(cs.onSurface);
  s.side = P<BorderSide>::byState({{S::disabled, BorderSide{cs.onSurface.withOpacity(0.12), 1}}},
                                  BorderSide{cs.outline, 1});
  s.shape = P<ShapeBorder>::all(ShapeBorder::roundedRectangle(corners));
  // Each segment is at least 48 by 40 with 12 of horizontal padding.
  s.minimumSize = P<Size>::all({48, 40});
  s.padding = P<EdgeInsets>::all(EdgeInsets::symmetric(12, 0));
  return s;
}

}  // namespace

std::vector<std::string> selectionAfterPress(const std::vector<std::string>& selected, const std::string& value,
                                             bool multiSelection, bool emptyAllowed) {
  // Multi-select toggles the value: with {a,b}, pressing a gives {b}. std::remove drops every copy
  // of it. Single select replaces the selection with {value}. Pressing the value that is already
  // on leaves next empty.
  const bool on = std::find(selected.begin(), selected.end(), value) != selected.end();
  std::vector<std::string> next;
  if (multiSelection) {
    next = selected;
    if (on) next.erase(std::remove(next.begin(), next.end(), value), next.end());
    else next.push_back(value);
  } else if (!on) {
    next = {value};
  }
  // An empty result is refused unless allowed. With {a} and no empty selection, pressing a returns
  // {a} unchanged.
  if (next.empty() && !emptyAllowed) return selected;
  return next;
}

WidgetRef SegmentedButton::build(BuildContext&) const {
  const size_t count = props.segments.size();
  WidgetList children;
  for (size_t i = 0; i < count; ++i) {
    const ButtonSegment& segment = props.segments[i];
    const bool selected =
        std::find(props.selected.begin(), props.selected.end(), segment.value) != props.selected.end();
    std::function<void()> onPressed;
    // With no callback, or a disabled segment, onPressed stays empty.
    if (props.onSelectionChanged && segment.enabled) {
      // The lambda captures a copy of props, so the press works on the selection as it was at
      // build time.
      onPressed = [p = props, value = segment.value] {
        std::vector<std::string> next =
            selectionAfterPress(p.selected, value, p.multiSelectionEnabled, p.emptySelectionAllowed);
        // Unchanged selections, such as a refused empty one, are not reported.
        if (next != p.selected) p.onSelectionChanged(std::move(next));
      };
    }
    // The check mark takes the icon's place while selected.
    WidgetRef icon = segment.icon;
    if (selected && props.showSelectedIcon)
      icon = props.selectedIcon ? props.selectedIcon : make<Icon>({.icon = IconData{"Material Icons", "check"}});
    WidgetList content;
    if (icon) content.push_back(icon);
    if (icon && segment.label) content.push_back(make<SizedBox>({.width = 8.0}));
    if (segment.label) content.push_back(segment.label);
    const BorderRadius corners = cornersOf(i, count, props.direction);
    // themeStyleOf returns an empty style, so only props.style and the per-segment defaults with
    // their corners feed the button.
    WidgetRef button = make<ButtonStyleButton>({
        .onPressed = std::move(onPressed),
        .style = props.style,
        .themeStyleOf = [](BuildContext&) { return ButtonStyle{}; },
        .defaultStyleOf = [corners](BuildContext& c) { return segmentDefaults(Theme::of(c), corners); },
        .selected = selected,
        .child = make<Row>({.mainAxisSize = MainAxisSize::min, .children = std::move(content)}),
    });
    // Tooltips are added only to enabled segments.
    if (segment.tooltip && segment.enabled) button = make<Tooltip>({.message = *segment.tooltip, .child = button});
    // With expanded insets each segment is wrapped in Expanded, so the segments share the main
    // axis equally. Without them the Flex shrinks to its children.
    if (props.expandedInsets) button = make<Expanded>({.child = std::move(button)});
    children.push_back(std::move(button));
  }
  if (!props.expandedInsets)
    return make<Flex>(
        {.direction = props.direction, .mainAxisSize = MainAxisSize::min, .children = std::move(children)});
  return make<Padding>({
      .padding = *props.expandedInsets,
      .child = make<Flex>({.direction = props.direction, .children = std::move(children)}),
  });
}

}  // namespace ui::material
