// The iOS-style button: plain (text in the primary colour), filled (on the
// primary colour) or tinted (on a pale wash of it), in three sizes; it fades
// to 40 % opacity while pressed instead of showing ink, and draws a ring
// in the focus colour while it has keyboard focus.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/alignment.h"
#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/state.h"
#include "ui/input/mouse_cursor.h"
#include "ui/scheduler/clock.h"

#include <functional>
#include <optional>

namespace ui::cupertino {

enum class CupertinoButtonVariant { plain, filled, tinted };

class CupertinoButton final : public StatefulWidget {
 public:
  static constexpr double kPressedOpacity = 0.4;
  static constexpr Duration kFadeOutDuration = std::chrono::milliseconds(120);
  static constexpr Duration kFadeInDuration = std::chrono::milliseconds(180);

  struct Props {
    std::function<void()> onPressed = {};  // none: disabled
    std::function<void()> onLongPress = {};
    CupertinoButtonVariant variant = CupertinoButtonVariant::plain;
    CupertinoButtonSize sizeStyle = CupertinoButtonSize::large;
    std::optional<Color> color = {};  // the fill of filled and tinted buttons
    std::optional<Color> foregroundColor = {};
    std::optional<Color> disabledColor = {};
    std::optional<EdgeInsets> padding = {};
    std::optional<double> minSize = {};
    double pressedOpacity = kPressedOpacity;
    std::optional<BorderRadius> borderRadius = {};
    // Where the child sits when the button is larger than it.
    AlignmentGeometry alignment = Alignment::center();
    std::optional<Color> focusColor = {};         // default: the fill colour, slightly transparent
    std::optional<MouseCursor> mouseCursor = {};  // in every state; default: the click cursor while enabled
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit CupertinoButton(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  bool enabled() const { return bool(props.onPressed) || bool(props.onLongPress); }
  const Props props;
};

}  // namespace ui::cupertino
