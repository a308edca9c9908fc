#include "tundel/controls/control_stateless_widget.h"

#include "tundel/widgets/error_control.h"
#include "ui/foundation/exception_message.h"

namespace tundel {

ui::WidgetRef ControlStatelessWidget::build(ui::BuildContext& context) const {
  try {
    return buildControl(context);
  } catch (...) {
    return errorControl("Error displaying " + control_->type(), ui::currentExceptionMessage());
  }
}

}  // namespace tundel
