// The iOS-style segmented choosers over the indexes of their "controls":
// CupertinoSegmentedButtonControl (outlined segments; keeps the chosen index
// until the control says otherwise) and
// CupertinoSlidingSegmentedButtonControl (a sliding thumb). A choice writes
// "selected_index" back and sends "change" with the index.
// Read next: ui/cupertino/cupertino_segmented_control.h.
#pragma once

#include "tundel/controls/control_stateless_widget.h"
#include "ui/framework/state.h"

#include <optional>

namespace tundel {

class CupertinoSegmentedButtonControl final : public ui::StatefulWidget {
 public:
  CupertinoSegmentedButtonControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

class CupertinoSlidingSegmentedButtonControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
