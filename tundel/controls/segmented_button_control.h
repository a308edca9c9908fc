// SegmentedButtonControl: the material segmented button over the string
// values of its "segments", with single or multiple selection and the
// empty-selection rule; a change writes "selected" back and sends "change"
// with the new list. Read next: ui/material/components/segmented_button.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class SegmentedButtonControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
