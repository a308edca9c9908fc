// Base of the stateless control widgets: build() runs buildControl() and
// turns anything it throws (a decoder's error, a type error, a control
// error) into this control's error box, so that its siblings and the rest of
// the page still show.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

namespace tundel {

class ControlStatelessWidget : public ui::StatelessWidget {
 public:
  ControlStatelessWidget(ControlRef control, ui::Key key)
      : ui::StatelessWidget(std::move(key)), control_(std::move(control)) {}
  const ControlRef& control() const { return control_; }
  ui::WidgetRef build(ui::BuildContext& context) const final;

 protected:
  virtual ui::WidgetRef buildControl(ui::BuildContext& context) const = 0;

 private:
  ControlRef control_;
};

}  // namespace tundel
