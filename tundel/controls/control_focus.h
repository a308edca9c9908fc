// The focus node a focusable control owns for the life of its state: it
// sends "focus" and "blur" as the node gains and loses focus and, when
// given a method prefix, answers the control's "focus" method by
// requesting focus for the node.
#pragma once

#include "tundel/models/control.h"
#include "ui/focus/focus_node.h"

#include <optional>
#include <string>

namespace tundel {

class ControlFocus {
 public:
  // `methodPrefix` ("Button", "IconButton"...) names the control in its
  // debug lines and errors; none registers no method handler.
  ControlFocus(ControlRef control, std::optional<std::string> methodPrefix);
  ~ControlFocus();
  ControlFocus(const ControlFocus&) = delete;
  ControlFocus& operator=(const ControlFocus&) = delete;

  ui::FocusNode* node() { return &node_; }

 private:
  void focusChanged();

  ControlRef control_;
  ui::FocusNode node_;
  ui::ListenerId focusListener_ = 0;
  ListenerId methodListener_ = 0;
  bool hadFocus_ = false;
};

}  // namespace tundel
