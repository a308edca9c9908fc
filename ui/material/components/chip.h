// The material input chip: a compact outlined pill with an optional leading
// widget (a check mark while selected), a label and an optional delete
// icon. A press toggles the selection when onSelected is set, else calls
// onPressed; without either it is shown disabled unless it can be deleted.
// Unset looks come from the theme's chip theme, then the defaults.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/framework/state.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/theme/animation_style.h"
#include "ui/material/theme/visual_density.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"
#include "ui/text/text_style.h"

#include <functional>
#include <optional>
#include <string>

namespace ui::material {

class Chip final : public StatefulWidget {
 public:
  struct Props {
    WidgetRef label = {};
    WidgetRef avatar = {};
    WidgetRef deleteIcon = {};  // default: a small close icon
    std::function<void()> onPressed = {};
    std::function<void(bool)> onSelected = {};
    std::function<void()> onDeleted = {};  // none: no delete icon
    bool selected = false;
    bool isEnabled = true;
    std::optional<bool> showCheckmark = {};  // default: the theme's, else true
    // The background by state (selected, disabled, pressed...); wins over
    // the background, selected and disabled colours.
    WidgetStateProperty<Color> color = {};
    std::optional<Color> backgroundColor = {};
    std::optional<Color> selectedColor = {};
    std::optional<Color> disabledColor = {};
    std::optional<Color> checkmarkColor = {};
    std::optional<Color> deleteIconColor = {};
    std::optional<Color> shadowColor = {};
    std::optional<Color> selectedShadowColor = {};
    std::optional<double> elevation = {};
    std::optional<double> pressElevation = {};
    std::optional<EdgeInsets> padding = {};
    std::optional<EdgeInsets> labelPadding = {};
    std::optional<TextStyle> labelStyle = {};
    std::optional<ShapeBorder> shape = {};
    std::optional<BorderSide> side = {};
    std::optional<std::string> deleteButtonTooltipMessage = {};
    std::optional<VisualDensity> visualDensity = {};  // default: the theme's
    std::optional<BoxConstraints> avatarBoxConstraints = {};
    std::optional<BoxConstraints> deleteIconBoxConstraints = {};
    std::optional<MouseCursor> mouseCursor = {};  // in every state; default: click while enabled
    // The colour change when enabled or disabled, when selected, and the
    // leading and delete icons sliding in and out; AnimationStyle::none()
    // turns one off.
    std::optional<AnimationStyle> enableAnimationStyle = {};
    std::optional<AnimationStyle> selectAnimationStyle = {};
    std::optional<AnimationStyle> avatarDrawerAnimationStyle = {};
    std::optional<AnimationStyle> deleteDrawerAnimationStyle = {};
    Clip clipBehavior = Clip::none;
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    Key key = {};
  };
  static constexpr Duration kEnableDuration = std::chrono::milliseconds(75);
  static constexpr Duration kSelectDuration = std::chrono::milliseconds(195);
  static constexpr Duration kDrawerDuration = std::chrono::milliseconds(150);

  explicit Chip(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui::material
