/*
 * Builds the input chip as a Material surface holding an InkWell. Inside the InkWell sit padding,
 * a height floor and a row of three parts: a leading slot, the padded label and a delete slot.
 * ChipState keeps one flag, whether the ink reports a highlight, and rebuilds when it changes; the
 * flag feeds both the colour lookup and the press elevation. lookOf picks colours from the
 * selection and enabled state, and timingOf turns optional animation styles into timings. drawer
 * wraps the optional slots so they animate their size as they appear or vanish.
 */
#include "ui/material/components/chip.h"

#include "ui/material/components/tooltip.h"
#include "ui/material/icon/icon.h"
#include "ui/material/icon/icon_theme.h"
#include "ui/material/ink/ink_well.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/animation/animated_default_text_style.h"
#include "ui/widgets/animation/animated_size.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"

#include <algorithm>

namespace ui::material {
namespace {

// Minimum chip height before visual density moves it (build step 2).
constexpr double kHeight = 32;
// Size of the check mark and delete icon, and of the IconTheme placed around the whole row.
constexpr double kIconSize = 18;

// The look of a chip in its current selection and enabled state (material 3
// input chip: outlined when not selected, a secondary container when
// selected); the widget's colours, then the chip theme's, then these.
struct ChipLook {
  Color background, foreground;
  BorderSide side;
};

// Disabled wins over selected, which wins over the plain look. When resolveFirst yields a colour
// for the current states, that colour replaces only the background, leaving foreground and side as
// chosen here.
ChipLook lookOf(const Chip::Props& p, const ChipThemeData& t, const ColorScheme& cs, bool enabled, bool pressed) {
  WidgetStates states;
  if (p.selected) states.add(WidgetState::selected);
  if (!enabled) states.add(WidgetState::disabled);
  if (pressed) states.add(WidgetState::pressed);
  const std::optional<Color> byState = resolveFirst<Color>(states, p.color, t.color);
  ChipLook look;
  if (!enabled) {
    const Color fg = cs.onSurface.withOpacity(0.38);
    const std::optional<Color> disabled = p.disabledColor ? p.disabledColor : t.disabledColor;
    // Disabled and selected: a 12% onSurface fill with no border. Disabled and unselected: a
    // transparent fill with a 1 px 12% onSurface border. The foreground is 38% onSurface in both
    // cases.
    if (p.selected) look = {disabled.value_or(cs.onSurface.withOpacity(0.12)), fg, BorderSide::none()};
    else look = {disabled.value_or(Color::transparent()), fg, BorderSide{cs.onSurface.withOpacity(0.12), 1}};
  } else if (p.selected) {
    const std::optional<Color> selected = p.selectedColor ? p.selectedColor : t.selectedColor;
    look = {selected.value_or(cs.secondaryContainer), cs.onSecondaryContainer, BorderSide::none()};
  } else {
    const std::optional<Color> background = p.backgroundColor ? p.backgroundColor : t.backgroundColor;
    look = {background.value_or(Color::transparent()), cs.onSurfaceVariant, BorderSide{cs.outlineVariant, 1}};
  }
  if (byState) look.background = *byState;
  return look;
}

// An animation style's forward timing over the component's default.
ImplicitAnimationTiming timingOf(const std::optional<AnimationStyle>& style, Duration fallback) {
  // Only the style's duration and curve are read; with no style the fallback duration and the
  // timing's default curve stay.
  ImplicitAnimationTiming timing{.duration = fallback};
  if (!style) return timing;
  if (style->duration) timing.duration = *style->duration;
  if (style->curve) timing.curve = style->curve;
  return timing;
}

WidgetRef constrained(WidgetRef child, const std::optional<BoxConstraints>& constraints) {
  // A null child stays null, so an empty slot is not wrapped; without constraints the child passes
  // through as is.
  if (!child || !constraints) return child;
  return make<ConstrainedBox>({.constraints = *constraints, .child = std::move(child)});
}

// A slot that grows from nothing when its child arrives and shrinks away
// when it goes.
WidgetRef drawer(WidgetRef child, ImplicitAnimationTiming timing) {
  // A null child becomes a zero-size box, so the AnimatedSize always has a child to shrink to;
  // centerLeft keeps the content at the slot's left edge while it resizes.
  return make<AnimatedSize>({
      .alignment = Alignment::centerLeft(),
      .animation = std::move(timing),
      .child = child ? std::move(child) : make<SizedBox>({.width = 0.0, .height = 0.0}),
  });
}

// The icon colour falls back to the chip's foreground, so it follows the disabled and selected
// looks; the tooltip wraps the button only for a non-empty message.
WidgetRef deleteButton(const Chip::Props& p, const ChipThemeData& t, Color color) {
  WidgetRef icon = p.deleteIcon ? p.deleteIcon
                                : make<Icon>({.icon = IconData{"Material Icons", "close"}, .size = kIconSize});
  WidgetRef button = make<InkWell>({
      .onTap = p.onDeleted,
      .radius = kIconSize * 0.75,
      .borderRadius = BorderRadius::circular(kIconSize),
      .child = make<IconTheme>(
          {.data = {.color = p.deleteIconColor.value_or(t.deleteIconColor.value_or(color)), .size = kIconSize},
           .child = std::move(icon)}),
  });
  button = constrained(std::move(button),
                       p.deleteIconBoxConstraints ? p.deleteIconBoxConstraints : t.deleteIconBoxConstraints);
  if (p.deleteButtonTooltipMessage && !p.deleteButtonTooltipMessage->empty())
    button = make<Tooltip>({.message = *p.deleteButtonTooltipMessage, .child = std::move(button)});
  return button;
}

class ChipState final : public State<Chip> {
 public:
  WidgetRef build(BuildContext& context) override {
    const Chip::Props& p = widget().props;
    const ThemeData& theme = Theme::of(context);
    const ChipThemeData& t = theme.chipTheme;
    const ColorScheme& cs = theme.colorScheme;
    const bool tappable = bool(p.onPressed) || bool(p.onSelected);
    // A chip with only onDeleted still counts as enabled, so its delete button works while a tap
    // on the body does nothing; isEnabled false disables it whatever callbacks are set.
    const bool enabled = p.isEnabled && (tappable || bool(p.onDeleted));
    const ChipLook look = lookOf(p, t, cs, enabled, pressed_);

    // 1. The row: leading (the check mark replaces it while selected),
    // label, delete icon; the leading and delete slots slide in and out.
    WidgetRef leading = p.avatar;
    // The check mark replaces the avatar only while selected and showCheckmark resolves true; its
    // colour falls back to the look's foreground.
    if (p.selected && p.showCheckmark.value_or(t.showCheckmark.value_or(true))) {
      leading = make<Icon>({.icon = IconData{"Material Icons", "check"},
                            .size = kIconSize,
                            .color = p.checkmarkColor.value_or(t.checkmarkColor.value_or(look.foreground))});
    }
    leading = constrained(std::move(leading),
                          p.avatarBoxConstraints ? p.avatarBoxConstraints : t.avatarBoxConstraints);
    // The delete button needs isEnabled as well as onDeleted; otherwise the delete drawer gets
    // null and shrinks to zero width.
    WidgetRef remove = p.onDeleted && p.isEnabled ? deleteButton(p, t, look.foreground) : nullptr;
    WidgetList row;
    row.push_back(drawer(std::move(leading), timingOf(p.avatarDrawerAnimationStyle, Chip::kDrawerDuration)));
    row.push_back(
        make<Padding>({.padding = p.labelPadding.value_or(t.labelPadding.value_or(EdgeInsets::symmetric(8, 0))),
                       .child = p.label}));
    row.push_back(drawer(std::move(remove), timingOf(p.deleteDrawerAnimationStyle, Chip::kDrawerDuration)));
    WidgetRef content = make<Row>({.mainAxisSize = MainAxisSize::min, .children = std::move(row)});
    // labelLarge is the base, with the widget's label style or else the theme's merged over it;
    // the look's foreground colour is merged after both.
    const TextStyle labelStyle = theme.textTheme.labelLarge.merge(p.labelStyle ? *p.labelStyle
                                                                               : t.labelStyle.value_or(TextStyle{}));
    content = make<AnimatedDefaultTextStyle>({
        .style = labelStyle.merge({.color = look.foreground}),
        .animation = timingOf(p.enableAnimationStyle, Chip::kEnableDuration),
        .child = make<IconTheme>(
            {.data = {.color = look.foreground, .size = kIconSize}, .child = std::move(content)}),
    });

    // 2. Density moves the padding and the height by its size adjustment.
    const Offset density = p.visualDensity.value_or(theme.visualDensity).baseSizeAdjustment();
    EdgeInsets padding = p.padding.value_or(t.padding.value_or(EdgeInsets::symmetric(4, 4)));
    // Density shifts each horizontal side by half of dx and the minimum height by dy, all clamped
    // at zero. Example: dx -8 turns the default 4 px sides into 0, and dy -8 drops the 32 px floor
    // to 24.
    padding.left = std::max(0.0, padding.left + density.dx / 2);
    padding.right = std::max(0.0, padding.right + density.dx / 2);
    content = make<Padding>({.padding = padding, .child = content});
    content = make<ConstrainedBox>(
        {.constraints = {0, kInfinity, std::max(0.0, kHeight + density.dy), kInfinity}, .child = content});

    // 3. The surface and its ink; a press toggles or presses.
    const ShapeBorder shape = p.shape.value_or(t.shape.value_or(
        ShapeBorder::roundedRectangle(BorderRadius::circular(8), p.side.value_or(t.side.value_or(look.side)))));
    std::function<void()> onTap;
    // onSelected wins over onPressed and receives the opposite of the current selected prop. The
    // state does not store the selection, so the parent must rebuild with the new value for the
    // chip to change. A disabled chip gets no tap handler.
    if (enabled && p.onSelected) onTap = [fn = p.onSelected, selected = p.selected] { fn(!selected); };
    else if (enabled) onTap = p.onPressed;
    // This resting elevation is also the fallback for pressElevation, which applies only while
    // pressed_ is true.
    const double elevation = p.elevation.value_or(t.elevation.value_or(0));
    const std::optional<Color> shadow = p.shadowColor ? p.shadowColor : t.shadowColor;
    // The selected shadow colour is used only while selected, falling back to the plain shadow
    // colour and then to cs.shadow.
    const std::optional<Color> selectedShadow = p.selectedShadowColor ? p.selectedShadowColor : t.selectedShadowColor;
    WidgetStateProperty<MouseCursor> cursor;
    // Without mouseCursor the property stays default-constructed, leaving the cursor to the
    // InkWell.
    if (p.mouseCursor) cursor = WidgetStateProperty<MouseCursor>::all(*p.mouseCursor);
    return make<Material>({
        .type = MaterialType::button,
        .elevation = pressed_ ? p.pressElevation.value_or(t.pressElevation.value_or(elevation)) : elevation,
        .color = look.background,
        .shadowColor = p.selected ? selectedShadow.value_or(shadow.value_or(cs.shadow)) : shadow.value_or(cs.shadow),
        .surfaceTintColor = t.surfaceTintColor,
        .shape = shape,
        .clipBehavior = p.clipBehavior,
        .animationDuration = timingOf(p.selectAnimationStyle, Chip::kSelectDuration).duration,
        .child = make<InkWell>({
            .onTap = std::move(onTap),
            .onHighlightChanged =
                [this](bool on) {
                  // The comparison skips a rebuild when the highlight reports the state already
                  // held.
                  if (on != pressed_) setState([&] { pressed_ = on; });
                },
            .mouseCursor = cursor,
            .customBorder = shape,
            .focusNode = p.focusNode,
            .canRequestFocus = enabled,
            .autofocus = p.autofocus,
            .child = content,
        }),
    });
  }

 private:
  // True while the InkWell reports a highlight; it adds the pressed state for the colour lookup
  // and selects the press elevation.
  bool pressed_ = false;
};

}  // namespace

std::unique_ptr<StateBase> Chip::createState() const { return std::make_unique<ChipState>(); }

}  // namespace ui::material
