/*
 * Builds Container and SafeArea out of simpler widgets. Container::build starts from the child and
 * wraps it one layer at a time, adding each layer only when its property is set. SafeArea reads
 * the MediaQuery insets and pads its child by them. It also hands the child a MediaQuery with
 * those sides removed.
 */
#include "ui/widgets/container.h"

#include "ui/widgets/basic_layout.h"
#include "ui/widgets/media_query.h"
#include "ui/widgets/proxy_widgets.h"
#include "ui/widgets/transform_widgets.h"

namespace ui {

// Wraps inside out, in the order every toolkit's container uses: alignment,
// padding (plus the border's width), colour, clip, decoration, foreground
// decoration, constraints, margin, transform.
WidgetRef Container::build(BuildContext& context) const {
  const TextDirection dir = Directionality::of(context);
  WidgetRef current = props.child;
  std::optional<BoxConstraints> constraints = props.constraints;
  // Width and height become tight constraints. With width 100 and no constraints the result is
  // tightFor(100, height); constraints that are given are tightened to the same sizes.
  if (props.width || props.height) {
    constraints = constraints ? constraints->tighten(props.width, props.height)
                              : BoxConstraints::tightFor(props.width, props.height);
  }
  // With no child and no tight size, an empty zero-limited box around an expanding box takes the
  // child's place, and alignment is not applied.
  if (!current && (!constraints || !constraints->isTight())) {
    current = make<LimitedBox>({.maxWidth = 0, .maxHeight = 0, .child = make<ConstrainedBox>({.constraints = BoxConstraints::expand()})});
  } else if (props.alignment) {
    current = make<Align>({.alignment = *props.alignment, .child = current});
  }
  EdgeInsets padding = props.padding ? props.padding->resolve(dir) : EdgeInsets{};
  // The decoration's padding is added so content clears the border. For example, padding 8 plus a
  // 2-wide border gives 10 per side, and a Padding is added only when the sum is non-zero.
  if (props.decoration) padding = padding + props.decoration->padding();
  if (!(padding == EdgeInsets{})) current = make<Padding>({.padding = padding, .child = current});
  if (props.color) current = make<ColoredBox>({.color = *props.color, .child = current});
  if (props.clipBehavior != Clip::none && props.decoration) {
    // Copied so the clipper lambda owns its decoration rather than reading props later.
    const BoxDecoration decoration = *props.decoration;
    current = make<ClipPath>({
        .clipper = [decoration, dir](Size s) { return decoration.clipPath(Rect::fromOffsetSize({}, s), dir); },
        .clipBehavior = props.clipBehavior,
        .child = current,
    });
  }
  if (props.decoration) current = make<DecoratedBox>({.decoration = *props.decoration, .child = current});
  if (props.foregroundDecoration)
    current = make<DecoratedBox>(
        {.decoration = *props.foregroundDecoration, .position = DecorationPosition::foreground, .child = current});
  // Constraints wrap the decoration, so width and height size the decorated box and the margin
  // lies outside them.
  if (constraints) current = make<ConstrainedBox>({.constraints = *constraints, .child = current});
  if (props.margin) current = make<Padding>({.padding = *props.margin, .child = current});
  if (props.transform)
    current = make<Transform>({.transform = *props.transform, .alignment = props.transformAlignment, .child = current});
  return current;
}

WidgetRef SafeArea::build(BuildContext& context) const {
  const MediaQueryData& data = MediaQuery::of(context);
  EdgeInsets padding = data.padding;
  if (props.maintainBottomViewPadding) padding.bottom = data.viewPadding.bottom;
  // Each side uses the inset only where it is enabled, and never less than its minimum. A top
  // inset of 24 with minimum 8 gives 24, and a disabled top gives 8.
  const EdgeInsets insets{
      std::max(props.left ? padding.left : 0, props.minimum.left),
      std::max(props.top ? padding.top : 0, props.minimum.top),
      std::max(props.right ? padding.right : 0, props.minimum.right),
      std::max(props.bottom ? padding.bottom : 0, props.minimum.bottom),
  };
  return make<Padding>({
      .padding = insets,
      .child = make<MediaQuery>({.data = data.removePadding(props.left, props.top, props.right, props.bottom),
                                 .child = props.child}),
  });
}

}  // namespace ui
