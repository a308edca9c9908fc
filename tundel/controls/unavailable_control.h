// UnavailableControl: what a built-in control type shows until its widget is
// written — a grey box naming the type, with the common properties (size,
// margin, expand, ...) applied, so that a page keeps its layout.
#pragma once

#include "tundel/controls/control_stateless_widget.h"

namespace tundel {

class UnavailableControl final : public ControlStatelessWidget {
 public:
  using ControlStatelessWidget::ControlStatelessWidget;
  // The label the box shows.
  static std::string label(const std::string& type) { return type + " (not available yet)"; }

 protected:
  ui::WidgetRef buildControl(ui::BuildContext& context) const override;
};

}  // namespace tundel
