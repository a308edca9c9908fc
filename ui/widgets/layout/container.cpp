/*
 * Expands a Container into a chain of primitive widgets, wrapping the child from the inside out.
 * Each optional prop adds one wrapper only when it is set. Width and height are folded into the
 * constraints before any wrapping. The decoration feeds three layers: extra padding for its
 * border, an optional clip to its shape, and the painted box itself. Directional padding is
 * resolved once, with the ambient text direction.
 */
#include "ui/widgets/layout/container.h"

#include "ui/widgets/effects/clip_path.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/limited_box.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

// Wraps inside out, in the order every toolkit's container uses: alignment,
// padding (plus the border's width), colour, clip, decoration, foreground
// decoration, constraints, margin, transform.
WidgetRef Container::build(BuildContext& context) const {
  const TextDirection dir = Directionality::of(context);
  WidgetRef current = props.child;
  std::optional<BoxConstraints> constraints = props.constraints;
  // Width and height tighten any given constraints, or else become tight ones: width 100 with no
  // constraints gives BoxConstraints::tightFor(100, nullopt).
  if (props.width || props.height) {
    constraints = constraints ? constraints->tighten(props.width, props.height)
                              : BoxConstraints::tightFor(props.width, props.height);
  }
  // With no child and no tight size, an expanding box stands in, capped at zero by LimitedBox only
  // where incoming constraints are unbounded, so the container fills bounded space; alignment is
  // skipped in that case.
  if (!current && (!constraints || !constraints->isTight())) {
    current = make<LimitedBox>(
        {.maxWidth = 0, .maxHeight = 0, .child = make<ConstrainedBox>({.constraints = BoxConstraints::expand()})});
  } else if (props.alignment) {
    current = make<Align>({.alignment = *props.alignment, .child = current});
  }
  EdgeInsets padding = props.padding ? props.padding->resolve(dir) : EdgeInsets{};
  // Adds the decoration's own padding so the child sits inside the border.
  if (props.decoration) padding = padding + props.decoration->padding();
  // Zero padding adds no widget.
  if (!(padding == EdgeInsets{})) current = make<Padding>({.padding = padding, .child = current});
  if (props.color) current = make<ColoredBox>({.color = *props.color, .child = current});
  // Clipping needs a decoration to supply the shape; a clipBehavior set without one is ignored.
  if (props.clipBehavior != Clip::none && props.decoration) {
    // The clip keeps only the shape: a whole decoration per clipper is
    // hundreds of bytes on every decorated box of a page.
    current = make<ClipPath>({
        .clipper = [radius = props.decoration->borderRadius, shape = props.decoration->shape, dir](Size s) {
          // For each size, a shape-only decoration is rebuilt and its path is taken in local
          // coordinates, with the origin at the box's top-left.
          return BoxDecoration{.borderRadius = radius, .shape = shape}.clipPath(Rect::fromOffsetSize({}, s), dir);
        },
        .clipBehavior = props.clipBehavior,
        .child = current,
    });
  }
  if (props.decoration) current = make<DecoratedBox>({.decoration = *props.decoration, .child = current});
  if (props.foregroundDecoration)
    current = make<DecoratedBox>(
        {.decoration = *props.foregroundDecoration, .position = DecorationPosition::foreground, .child = current});
  // Constraints sit outside the decorations, so the painted box takes the constrained size; the
  // margin then wraps outside that.
  if (constraints) current = make<ConstrainedBox>({.constraints = *constraints, .child = current});
  if (props.margin) current = make<Padding>({.padding = *props.margin, .child = current});
  if (props.transform)
    current = make<Transform>(
        {.transform = *props.transform, .alignment = props.transformAlignment, .child = current});
  return current;
}

}  // namespace ui
