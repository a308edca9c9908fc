// An area that answers taps, long presses, hover and focus with ink on the
// nearest material surface: state layers (hover, focus, pressed) and a
// ripple from where the pointer went down. Containment (the default) keeps
// the ink inside the box, its rounded corners or a custom border; an
// uncontained one (containedInkWell = false) splashes as a free circle, as
// icon buttons do.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/color.h"
#include "ui/foundation/widget_state_property.h"
#include "ui/framework/state.h"
#include "ui/gestures/gesture_details.h"
#include "ui/input/mouse_cursor.h"
#include "ui/material/ink/ink_shape.h"
#include "ui/material/state/widget_states_controller.h"
#include "ui/scheduler/clock.h"

#include <functional>
#include <optional>

namespace ui::material {

class InkWell final : public StatefulWidget {
 public:
  using Fn = std::function<void()>;
  struct Props {
    Fn onTap = {};
    std::function<void(const TapDownDetails&)> onTapDown = {};
    std::function<void(const TapUpDetails&)> onTapUp = {};
    Fn onTapCancel = {};
    Fn onDoubleTap = {};
    Fn onLongPress = {};
    Fn onSecondaryTap = {};
    std::function<void(bool)> onHighlightChanged = {};
    std::function<void(bool)> onHover = {};
    std::function<void(bool)> onFocusChange = {};
    // Resolved against the ink well's states; default: the click cursor
    // while enabled.
    WidgetStateProperty<MouseCursor> mouseCursor = {};
    bool containedInkWell = true;
    BoxShapeKind highlightShape = BoxShapeKind::rectangle;
    std::optional<double> radius = {};
    BorderRadius borderRadius = {};
    std::optional<ShapeBorder> customBorder = {};
    // Colours per kind of ink; overlayColor (hovered / focused / pressed)
    // wins over these, the theme's colours fill the rest.
    std::optional<Color> focusColor = {};
    std::optional<Color> hoverColor = {};
    std::optional<Color> highlightColor = {};
    std::optional<Color> splashColor = {};
    WidgetStateProperty<Color> overlayColor = {};
    bool enableFeedback = true;
    FocusNode* focusNode = nullptr;
    bool canRequestFocus = true;
    bool autofocus = false;
    // Shares the live states with the component around the ink well.
    WidgetStatesController* statesController = nullptr;
    Duration hoverDuration = std::chrono::milliseconds(50);
    WidgetRef child = {};
    Key key = {};
  };
  explicit InkWell(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  // Whether any callback makes it interactive (otherwise it is disabled).
  bool enabled() const;
  const Props props;
};

}  // namespace ui::material
