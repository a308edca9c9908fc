/*
 * Builds the iOS-style button's widget tree from its props and the surrounding theme. The state
 * keeps two flags, pressed_ and focused_, which are set by gesture and focus callbacks. Each
 * change rebuilds, so the opacity animates and the focus ring appears or goes. From the inside
 * out, the layers are: padding and alignment, text style, optional fill, foreground ring box,
 * minimum size, pressed opacity, gestures with semantics, focus, and mouse region.
 */
#include "ui/cupertino/cupertino_button.h"

#include "ui/cupertino/cupertino_theme.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/input/focus.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/text/default_text_style.h"

namespace ui::cupertino {
namespace {

struct SizeMetrics {
  double minSize;
  EdgeInsets padding;
  double radius;
};

// Large breaks out of the switch to the final return, which also serves any value not listed.
// Small and medium get a radius of 40 and large a radius of 8.
SizeMetrics metricsOf(CupertinoButtonSize size) {
  switch (size) {
    case CupertinoButtonSize::small: return {28, EdgeInsets::symmetric(10, 4), 40};
    case CupertinoButtonSize::medium: return {32, EdgeInsets::symmetric(12, 6), 40};
    case CupertinoButtonSize::large: break;
  }
  return {44, EdgeInsets::symmetric(20, 14), 8};
}

class CupertinoButtonState final : public State<CupertinoButton> {
 public:
  WidgetRef build(BuildContext& context) override {
    const CupertinoButton::Props& p = widget().props;
    const CupertinoThemeData theme = CupertinoTheme::of(context);
    const bool enabled = widget().enabled();
    const bool dark = theme.brightness == Brightness::dark;
    const SizeMetrics m = metricsOf(p.sizeStyle);
    // The colour used for the fill, for plain text and for the default focus ring.
    const Color primary = p.color.value_or(theme.primaryColor);
    // Disabled: a grey fill and placeholder-grey text.
    const Color disabledFill = p.disabledColor.value_or(dark ? Color(0x2E767680) : Color(0x2E787880));
    const Color disabledText = dark ? Color(0x4CEBEBF5) : Color(0x4C3C3C43);
    std::optional<Color> fill;
    Color foreground = primary;
    // Plain has no fill and text in primary. Filled sits on primary with text in the contrasting
    // colour. Tinted sits on primary at 0.26 opacity in dark mode or 0.12 in light mode, with text
    // in primary.
    switch (p.variant) {
      case CupertinoButtonVariant::plain: break;
      case CupertinoButtonVariant::filled:
        fill = primary;
        foreground = theme.primaryContrastingColor;
        break;
      case CupertinoButtonVariant::tinted: fill = primary.withOpacity(dark ? 0.26 : 0.12); break;
    }
    // Only a button that has a fill gets the disabled fill, so a disabled plain button stays
    // unfilled; every disabled button gets the disabled text colour.
    if (!enabled) {
      if (fill) fill = disabledFill;
      foreground = disabledText;
    }
    // An explicit foregroundColor wins in every state, even disabled.
    foreground = p.foregroundColor.value_or(foreground);

    // With both factors at 1 the Align takes its child's size, so alignment only takes effect when
    // the minimum-size constraint below makes the button larger than its content.
    WidgetRef content = make<Padding>({
        .padding = p.padding.value_or(m.padding),
        .child = make<Align>({.alignment = p.alignment, .widthFactor = 1.0, .heightFactor = 1.0, .child = p.child}),
    });
    content = make<DefaultTextStyle>(
        {.data = {.style = theme.textTheme.actionTextStyle.merge({.color = foreground})}, .child = content});
    // The fill and the ring share this radius so their corners match.
    const BorderRadiusGeometry radius(p.borderRadius.value_or(BorderRadius::circular(m.radius)));
    if (fill)
      content = make<DecoratedBox>({.decoration = {.color = *fill, .borderRadius = radius}, .child = content});
    // The focus ring is drawn over the fill so a filled button shows it too;
    // the box stays when there is no ring so the child keeps its state.
    BoxDecoration ring{.borderRadius = radius};
    // A ring appears only while focused and enabled; its default colour is primary at 0.8 opacity.
    if (focused_ && enabled)
      ring.border = Border::all({.color = p.focusColor.value_or(primary.withOpacity(0.8)), .width = kFocusRingWidth});
    content = make<DecoratedBox>({.decoration = ring, .position = DecorationPosition::foreground, .child = content});
    const double minSize = p.minSize.value_or(m.minSize);
    // Sets the minimum width and height, e.g. 44 by 44 for the large size, with no maximum.
    content = make<ConstrainedBox>({.constraints = {minSize, kInfinity, minSize, kInfinity}, .child = content});
    // Fades to pressedOpacity over kFadeOutDuration on press, and back to 1 over kFadeInDuration
    // on release.
    content = make<AnimatedOpacity>({
        .opacity = pressed_ ? p.pressedOpacity : 1.0,
        .animation = {.duration = pressed_ ? CupertinoButton::kFadeOutDuration : CupertinoButton::kFadeInDuration},
        .child = content,
    });
    // Opaque hit testing lets taps on the padding and on unfilled areas count.
    GestureDetector::Props gestures{.behavior = HitTestBehavior::opaque, .child = content};
    // A disabled button gets no handlers, so pressed_ stays false and taps do nothing.
    if (enabled) {
      gestures.onTapDown = [this](const TapDownDetails&) { setPressed(true); };
      gestures.onTapUp = [this](const TapUpDetails&) { setPressed(false); };
      // A cancelled tap, such as one dragged away, also lifts the press, without calling
      // onPressed.
      gestures.onTapCancel = [this] { setPressed(false); };
      gestures.onTap = p.onPressed;
      gestures.onLongPress = p.onLongPress;
    }
    // The Focus cannot be requested while disabled; semantics expose the same tap and long-press
    // actions only when enabled.
    return make<MouseRegion>({
        .cursor = p.mouseCursor.value_or(enabled ? MouseCursor(SystemMouseCursor::click) : MouseCursor::defer()),
        .child = make<Focus>({.focusNode = p.focusNode,
                              .autofocus = p.autofocus,
                              .onFocusChange = [this](bool focused) { setState([&] { focused_ = focused; }); },
                              .canRequestFocus = enabled,
                              .child = withSemantics(make<GestureDetector>(std::move(gestures)),
                                                     {.button = true,
                                                      .enabled = enabled,
                                                      .onTap = enabled ? p.onPressed : nullptr,
                                                      .onLongPress = enabled ? p.onLongPress : nullptr},
                                                     SemanticsScope::container)}),
    });
  }

 private:
  // Rebuilds only on a real change, so repeated tap-down events cost nothing.
  void setPressed(bool pressed) {
    if (pressed_ != pressed) setState([this, pressed] { pressed_ = pressed; });
  }
  static constexpr double kFocusRingWidth = 3.5;
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace

std::unique_ptr<StateBase> CupertinoButton::createState() const { return std::make_unique<CupertinoButtonState>(); }

}  // namespace ui::cupertino
