// DismissibleControl: the "Dismissible" control, content swiped away in the
// allowed directions. It reports progress ("update"), the collapse
// ("resize") and the dismissal ("dismiss"); when the backend subscribes to
// "confirm_dismiss" it asks first and waits (up to 300 s, then "no") for the
// backend's answer through the method of the same name.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class DismissibleControl final : public ui::StatefulWidget {
 public:
  DismissibleControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control_(std::move(control)) {}
  const ControlRef& control() const { return control_; }
  std::unique_ptr<ui::StateBase> createState() const override;

 private:
  ControlRef control_;
};

}  // namespace tundel
