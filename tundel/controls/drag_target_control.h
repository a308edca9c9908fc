// DragTargetControl: the "DragTarget" control, content that draggables of
// its group are dropped on. It tells the backend when one enters (and
// whether it is accepted), moves over it, is dropped on it or leaves, each
// with the draggable's id. Read next: draggable_control.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class DragTargetControl final : public ui::StatefulWidget {
 public:
  DragTargetControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control_(std::move(control)) {}
  const ControlRef& control() const { return control_; }
  std::unique_ptr<ui::StateBase> createState() const override;

 private:
  ControlRef control_;
};

}  // namespace tundel
