/*
 * Builds each stateless control through buildControl, showing any thrown error as that control's
 * error box.
 */
#include "tundel/controls/control_stateless_widget.h"

#include "tundel/widgets/error_control.h"

namespace tundel {

ui::WidgetRef ControlStatelessWidget::build(ui::BuildContext& context) const {
  return buildOrErrorBox(*control_, [&] { return buildControl(context); });
}

}  // namespace tundel
