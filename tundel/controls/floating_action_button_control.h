// FloatingActionButtonControl: the material floating action button —
// regular, small ("mini") or extended when it has both an icon and
// content. A press runs the client actions, then sends "click".
// Read next: ui/material/buttons/floating_action_button.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class FloatingActionButtonControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
