/*
 * Builds the barrier as a coloured box, faded by the route's animation when one is given. It sits
 * inside an opaque gesture detector, with semantics wrappers around it.
 */
#include "ui/widgets/navigation/modal_barrier.h"

#include "ui/widgets/animation/transitions.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/semantics/block_semantics.h"
#include "ui/widgets/semantics/exclude_semantics.h"

namespace ui {

WidgetRef ModalBarrier::build(BuildContext&) const {
  WidgetRef fill = make<ColoredBox>({.color = props.color});
  if (props.animation) fill = make<FadeTransition>({.animation = props.animation, .child = std::move(fill)});
  GestureDetector::Props gestures;
  // Opaque either way: nothing below may be reached through a modal route.
  gestures.behavior = HitTestBehavior::opaque;
  // A tap closes the route only when the barrier is dismissible and has a callback. Otherwise the
  // tap is still swallowed.
  if (props.dismissible && props.onDismiss) gestures.onTap = props.onDismiss;
  gestures.child = std::move(fill);
  return make<BlockSemantics>(
      {.child = make<ExcludeSemantics>({.child = make<GestureDetector>(std::move(gestures))})});
}

}  // namespace ui
