// KeyboardListenerControl: the "KeyboardListener" control. While its own
// focus node (or a descendant's) has the focus it reports each key going
// down, repeating and up by the key's label; "focus" asks for the focus.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class KeyboardListenerControl final : public ui::StatefulWidget {
 public:
  KeyboardListenerControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control_(std::move(control)) {}
  const ControlRef& control() const { return control_; }
  std::unique_ptr<ui::StateBase> createState() const override;

 private:
  ControlRef control_;
};

}  // namespace tundel
