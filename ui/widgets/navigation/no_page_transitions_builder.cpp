/*
 * Returns the child unchanged and ignores both animations, so pages appear and disappear at once.
 */
#include "ui/widgets/navigation/no_page_transitions_builder.h"

namespace ui {

WidgetRef NoPageTransitionsBuilder::buildTransitions(ModalRoute&, BuildContext&, const AnimationRef&,
                                                     const AnimationRef&, WidgetRef child) const {
  return child;
}

}  // namespace ui
