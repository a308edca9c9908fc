/*
 * Builds a Stack from the "controls" children with the control's alignment, fit and clip behavior,
 * clipping to a hard edge by default, and wraps it in LayoutControl for the common layout
 * properties.
 */
#include "tundel/controls/stack_control.h"

#include "tundel/controls/layout_control.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/widgets/control_children.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/layout/stack.h"

namespace tundel {

ui::WidgetRef StackControl::buildControl(ui::BuildContext&) const {
  const Control& c = *control();
  ui::debugPrint([&] { return "Stack build: " + std::to_string(c.id()); });
  // Without an alignment the start follows the text direction.
  const std::optional<ui::Alignment> alignment = getAlignment(c, "alignment");
  return ui::make<LayoutControl>({
      .control = control(),
      .child = ui::make<ui::Stack>({
          .alignment = alignment ? ui::AlignmentGeometry(*alignment)
                                 : ui::AlignmentGeometry(ui::AlignmentDirectional::topStart()),
          .fit = getStackFit(c),
          .clipBehavior = getClip(c, "clip_behavior", ui::Clip::hardEdge).value_or(ui::Clip::hardEdge),
          .children = buildWidgets(c, "controls"),
      }),
  });
}

}  // namespace tundel
