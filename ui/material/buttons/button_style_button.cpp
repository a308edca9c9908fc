/*
 * Implements the shared button widget. Its state object either borrows the widget's states
 * controller or owns one. It keeps the selected and disabled flags in step with the widget and
 * rebuilds on every controller change. build merges the widget's style over the kind's theme style
 * over its defaults, resolves that against the current states through resolveButtonStyle, and
 * wraps the child in padding, alignment, an icon theme, an ink well, a material surface, size
 * constraints, optional tap-target padding, semantics and a repaint boundary. scaledPadding blends
 * paddings by text scale.
 */
#include "ui/material/buttons/button_style_button.h"

#include "ui/framework/build_context.h"
#include "ui/material/icon/icon_theme.h"
#include "ui/material/ink/ink_well.h"
#include "ui/material/surface/material.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/semantics/semantics.h"

#include <algorithm>

namespace ui::material {
namespace {

// Minimum tap-target side before density; the density's base size adjustment is added per axis, so
// a negative adjustment shrinks the padded area.
constexpr double kMinInteractiveDimension = 48;

class ButtonStyleButtonState final : public State<ButtonStyleButton> {
 public:
  void initState() override {
    // A private controller is created only when the widget supplies none; controller() falls back
    // to it, so this must run before listen() and the updates below.
    if (!widget().props.statesController) own_ = std::make_unique<WidgetStatesController>();
    listen();
    // Seeding selected and disabled here means the first build already resolves against them.
    controller().update(WidgetState::selected, widget().props.selected);
    controller().update(WidgetState::disabled, !widget().enabled());
  }

  void didUpdateWidget(const ButtonStyleButton& old) override {
    // The subscription is dropped before own_ is replaced so that it never outlives the controller
    // it listens to; this covers switching between a supplied controller and none.
    if (old.props.statesController != widget().props.statesController) {
      subscription_.reset();
      own_ = widget().props.statesController ? nullptr : std::make_unique<WidgetStatesController>();
      listen();
    }
    // Re-synced on every update, since selected or the callbacks can change while the controller
    // stays the same.
    controller().update(WidgetState::selected, widget().props.selected);
    controller().update(WidgetState::disabled, !widget().enabled());
    // A button disabled while pressed is no longer pressed.
    if (!widget().enabled()) controller().update(WidgetState::pressed, false);
  }

  // Releasing the listener stops controller changes from calling setState on a disposed state.
  void dispose() override { subscription_.reset(); }

  WidgetRef build(BuildContext& context) override {
    const ButtonStyleButton::Props& p = widget().props;
    const ThemeData& theme = Theme::of(context);
    ButtonStyle style = p.style;
    // merge keeps the fields already set on the receiver, so the widget's style wins, the theme
    // style fills its gaps, and the defaults fill what is still unset.
    if (p.themeStyleOf) style = style.merge(p.themeStyleOf(context));
    if (p.defaultStyleOf) style = style.merge(p.defaultStyleOf(context));
    const VisualDensity density = style.visualDensity.value_or(theme.visualDensity);
    const WidgetStates states = controller().states();
    const ResolvedButtonStyle r = resolveButtonStyle(style, states, density);

    // Align with width and height factors of 1 sizes itself to the child, so the alignment only
    // matters when the constraints force the button larger than its content.
    WidgetRef content = make<Padding>({
        .padding = r.padding,
        .child = make<Align>({.alignment = r.alignment, .widthFactor = 1.0, .heightFactor = 1.0, .child = p.child}),
    });
    // Descendant icons take the resolved icon colour and size, while text takes the foreground
    // colour through the material's text style.
    content = IconTheme::merge(context, {.color = r.iconColor, .size = r.iconSize}, content);

    // The ink well follows the shape (and its side) exactly.
    WidgetRef result = make<ConstrainedBox>({
        .constraints = r.constraints,
        .child = make<Material>({
            .type = MaterialType::button,
            .elevation = r.elevation,
            .color = r.backgroundColor,
            .shadowColor = r.shadowColor,
            .surfaceTintColor = r.surfaceTintColor,
            .textStyle = r.textStyle.merge({.color = r.foregroundColor}),
            .shape = r.shape,
            .clipBehavior = p.clipBehavior,
            .animationDuration = r.animationDuration,
            .child = make<InkWell>({
                .onTap = p.onPressed,
                .onLongPress = p.onLongPress,
                .onHover = p.onHover,
                .onFocusChange = p.onFocusChange,
                .mouseCursor = WidgetStateProperty<MouseCursor>::all(r.mouseCursor),
                .radius = p.splashRadius,
                .customBorder = r.shape,
                .highlightColor = Color::transparent(),
                .overlayColor = style.overlayColor,
                .enableFeedback = style.enableFeedback.value_or(true),
                .focusNode = p.focusNode,
                .canRequestFocus = widget().enabled(),
                .autofocus = p.autofocus,
                .statesController = &controller(),
                .child = content,
            }),
        }),
    });
    // A padded tap target grows the area around a small button, not the
    // button itself.
    if (style.tapTargetSize.value_or(theme.materialTapTargetSize) == MaterialTapTargetSize::padded) {
      // With an adjustment of (0, 0) the button sits centred in at least a 48 x 48 area; Center
      // with factors of 1 shrinks to the button but still grows to that minimum.
      const Offset d = density.baseSizeAdjustment();
      const double minSide = kMinInteractiveDimension;
      // The minimum is clamped at 0 so a large negative density adjustment cannot produce negative
      // constraints; the maximum stays unbounded.
      result = make<ConstrainedBox>({
          .constraints = {std::max(0.0, minSide + d.dx), kInfinity, std::max(0.0, minSide + d.dy), kInfinity},
          .child = make<Center>({.widthFactor = 1.0, .heightFactor = 1.0, .child = result}),
      });
    }
    // A hover or press repaints this button and nothing around it.
    result = withSemantics(std::move(result), {.button = true, .enabled = widget().enabled()},
                           SemanticsScope::container);
    return make<RepaintBoundary>({.child = result});
  }

 private:
  // A supplied controller takes precedence; own_ is non-null exactly when none is supplied, which
  // initState and didUpdateWidget keep true.
  WidgetStatesController& controller() {
    return widget().props.statesController ? *widget().props.statesController : *own_;
  }

  // Any state change, such as hovered or pressed, calls setState, so build resolves the style
  // again; assigning a new subscription destroys the previous one.
  void listen() {
    subscription_ = std::make_unique<ListenerSubscription>(controller(), [this] { setState(); });
  }

  std::unique_ptr<WidgetStatesController> own_;
  std::unique_ptr<ListenerSubscription> subscription_;
};

}  // namespace

// Example: at a scale of 1.5 the result is halfway between p1 and p2, and at 2.5 halfway between
// p2 and p3; at exactly 2 it is lerp(p2, p3, 0), which is p2, so the blend is continuous.
EdgeInsets scaledPadding(const EdgeInsets& p1, const EdgeInsets& p2, const EdgeInsets& p3, double textScale) {
  if (textScale <= 1) return p1;
  if (textScale < 2) return EdgeInsets::lerp(p1, p2, textScale - 1);
  if (textScale < 3) return EdgeInsets::lerp(p2, p3, textScale - 2);
  return p3;
}

// Each property is resolved for the given states, and any that the merged style leaves unset falls
// back to a fixed value, so the result is always complete.
ResolvedButtonStyle resolveButtonStyle(const ButtonStyle& style, WidgetStates states, const VisualDensity& density) {
  ResolvedButtonStyle r;
  r.textStyle = style.textStyle.resolve(states).value_or(TextStyle{});
  r.foregroundColor = style.foregroundColor.resolve(states).value_or(Color::black());
  r.backgroundColor = style.backgroundColor.resolve(states).value_or(Color::transparent());
  r.shadowColor = style.shadowColor.resolve(states).value_or(Color::black());
  r.surfaceTintColor = style.surfaceTintColor.resolve(states).value_or(Color::transparent());
  r.elevation = style.elevation.resolve(states).value_or(0.0);
  // The icon colour falls back to the foreground colour resolved just above, so this line must
  // stay after that one.
  r.iconColor = style.iconColor.resolve(states).value_or(r.foregroundColor);
  r.iconSize = style.iconSize.resolve(states).value_or(24.0);
  r.mouseCursor = style.mouseCursor.resolve(states).value_or(MouseCursor::defer());
  // The duration and alignment are plain optionals and do not vary by state.
  r.animationDuration = style.animationDuration.value_or(Material::kDefaultAnimationDuration);
  r.alignment = style.alignment.value_or(Alignment::center());
  // The side is part of the shape, so that ink and clip follow it.
  r.shape = style.shape.resolve(states).value_or(ShapeBorder::roundedRectangle());
  // A resolved side replaces the shape's own side; with no side the shape keeps whatever it had.
  if (const auto side = style.side.resolve(states)) r.shape = r.shape.withSide(*side);

  // Density moves the minimum size and the padding by 4 px a step (the
  // horizontal padding only ever grows).
  const Offset d = density.baseSizeAdjustment();
  const EdgeInsets padding = style.padding.resolve(states).value_or(EdgeInsets{});
  // Only a positive horizontal adjustment is applied. Padding left 16 stays 16 with dx -4 and
  // becomes 20 with dx +4. Vertical padding 8 with dy -4 becomes 4, and every side is floored at
  // 0.
  const double dx = std::max(0.0, d.dx);
  r.padding = {std::max(0.0, padding.left + dx), std::max(0.0, padding.top + d.dy), std::max(0.0, padding.right + dx),
               std::max(0.0, padding.bottom + d.dy)};
  const Size minimum = style.minimumSize.resolve(states).value_or(Size{});
  const Size maximum = style.maximumSize.resolve(states).value_or(Size{kInfinity, kInfinity});
  // The box from the minimum and maximum sizes is handed to the density for adjustment before any
  // fixed size is applied.
  BoxConstraints c = density.effectiveConstraints({minimum.width, maximum.width, minimum.height, maximum.height});
  // Example: minimum 64 x 40, maximum infinite, fixed 100 x infinity gives a tight width of 100
  // and leaves the height at 40 to infinity. With a maximum width of 80, the same fixed width
  // clamps to 80.
  if (const auto fixed = style.fixedSize.resolve(states)) {
    // A fixed size wins over the minimum but stays under the maximum.
    const BoxConstraints bounds = {0, c.maxWidth, 0, c.maxHeight};
    if (fixed->width < kInfinity) c.minWidth = c.maxWidth = bounds.constrainWidth(fixed->width);
    if (fixed->height < kInfinity) c.minHeight = c.maxHeight = bounds.constrainHeight(fixed->height);
  }
  r.constraints = c;
  return r;
}

// Each mounted button gets its own state, which holds the controller and its subscription.
std::unique_ptr<StateBase> ButtonStyleButton::createState() const {
  return std::make_unique<ButtonStyleButtonState>();
}

}  // namespace ui::material
