// StackControl: the visible children as layers, the first at the bottom;
// children place themselves with their own "left", "top", "right", "bottom"
// (the common wrapper). Read next: layout_control.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class StackControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
