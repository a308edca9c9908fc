// RowControl: the children start to end, or flowing into further rows when "wrap" is set. Read next: flex_layout.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class RowControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
