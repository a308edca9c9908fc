// ErrorControl: the red box shown in place of a control that cannot be shown
// (unknown type, missing child, bad position, a failed build). It never ends
// the session; its texts can be selected and copied.
#pragma once

#include "ui/framework/widget.h"

#include <functional>
#include <optional>
#include <string>

namespace tundel {

class Control;

class ErrorControl final : public ui::StatelessWidget {
 public:
  struct Props {
    std::string message = {};
    std::optional<std::string> details = {};
    ui::Key key = {};
  };
  explicit ErrorControl(Props p) : ui::StatelessWidget(p.key), props(std::move(p)) {}
  ui::WidgetRef build(ui::BuildContext& context) const override;
  const Props props;
};

// Shorthand for the common call.
ui::WidgetRef errorControl(std::string message, std::optional<std::string> details = std::nullopt);

// Runs a control's build: whatever it throws (a decoder's, type or control
// error, anything else) becomes ErrorControl("Error displaying <type>",
// <what>) in the control's place, so its siblings still show.
ui::WidgetRef buildOrErrorBox(const Control& control, const std::function<ui::WidgetRef()>& build);

}  // namespace tundel
