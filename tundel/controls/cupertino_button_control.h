// CupertinoButtonControl: the iOS-style button — plain, filled or tinted
// by type — with an icon and content side by side, fading while pressed.
// Sends click, long press, focus and blur (no hover) and answers the
// "focus" method. The adaptive button and icon button build it on Apple
// platforms. Read next: button_handlers.h, ui/cupertino/cupertino_button.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/state.h"

namespace tundel {

class CupertinoButtonControl final : public ui::StatefulWidget {
 public:
  CupertinoButtonControl(ControlRef control, ui::Key key)
      : ui::StatefulWidget(std::move(key)), control(std::move(control)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const ControlRef control;
};

}  // namespace tundel
