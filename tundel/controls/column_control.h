// ColumnControl: the children top to bottom, or flowing into further columns when "wrap" is set. Read next: flex_layout.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class ColumnControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
