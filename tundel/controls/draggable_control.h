// DraggableControl: the "Draggable" control, content the user drags onto a
// "DragTarget" of the same group. The drag carries the source's id and
// group; the content shows the grab cursor and, while dragged, a feedback
// (the content at half opacity by default) follows the pointer, held where
// it was grabbed. Read next: drag_target_control.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

#include <cstdint>
#include <string>

namespace tundel {

// What a drag carries from a draggable to the targets it passes.
struct DraggableData {
  int64_t sourceId = 0;
  std::string group;
};

class DraggableControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
