// ResponsiveRowControl: a grid of (usually) twelve columns whose cells span
// "col" columns; column count, spacing and spans follow the page width
// through breakpoints. Cells that do not fit on one line wrap. Read next:
// tundel/utils/responsive_number.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class ResponsiveRowControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
