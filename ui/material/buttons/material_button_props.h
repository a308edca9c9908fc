// What the elevated, filled, filled-tonal, outlined and text buttons take:
// callbacks, a style over the theme's, focus, and a label with an optional
// leading icon.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/framework/widget.h"
#include "ui/material/buttons/button_defaults.h"
#include "ui/material/buttons/button_style.h"
#include "ui/material/state/widget_states_controller.h"
#include "ui/rendering/clip.h"

#include <functional>

namespace ui::material {

struct MaterialButtonProps {
  std::function<void()> onPressed = {};  // neither this nor onLongPress: disabled
  std::function<void()> onLongPress = {};
  std::function<void(bool)> onHover = {};
  std::function<void(bool)> onFocusChange = {};
  ButtonStyle style = {};
  FocusNode* focusNode = nullptr;
  bool autofocus = false;
  Clip clipBehavior = Clip::none;
  WidgetStatesController* statesController = nullptr;
  WidgetRef icon = {};  // before the label, 8 px apart
  WidgetRef child = {};
  Key key = {};
};

// The button of `kind` for these props (what each kind's build returns).
WidgetRef buildMaterialButton(ButtonKind kind, const MaterialButtonProps& props, BuildContext& context);

}  // namespace ui::material
