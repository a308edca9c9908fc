// GestureDetector: recognises gestures on its child and calls the handlers
// it was given. Only gestures with a handler take part in the arena, so an
// unused drag never steals a tap. Recognisers live in ui/gestures.
#pragma once

#include "ui/framework/state.h"
#include "ui/gestures/gesture_details.h"
#include "ui/rendering/render_hit_test_behavior.h"
#include "ui/scheduler/clock.h"

#include <functional>
#include <optional>
#include <set>

namespace ui {

class GestureDetector final : public StatefulWidget {
 public:
  template <typename D>
  using On = std::function<void(const D&)>;
  using Fn = std::function<void()>;
  struct Props {
    On<TapDownDetails> onTapDown = {};
    On<TapUpDetails> onTapUp = {};
    Fn onTap = {};
    Fn onTapCancel = {};
    On<TapDownDetails> onSecondaryTapDown = {};
    On<TapUpDetails> onSecondaryTapUp = {};
    Fn onSecondaryTap = {};
    Fn onSecondaryTapCancel = {};
    On<TapDownDetails> onTertiaryTapDown = {};
    On<TapUpDetails> onTertiaryTapUp = {};
    Fn onTertiaryTap = {};
    Fn onTertiaryTapCancel = {};
    On<TapDownDetails> onDoubleTapDown = {};
    Fn onDoubleTap = {};
    Fn onDoubleTapCancel = {};
    On<LongPressDownDetails> onLongPressDown = {};
    Fn onLongPressCancel = {};
    Fn onLongPress = {};
    On<LongPressStartDetails> onLongPressStart = {};
    On<LongPressMoveUpdateDetails> onLongPressMoveUpdate = {};
    Fn onLongPressUp = {};
    On<LongPressEndDetails> onLongPressEnd = {};
    On<LongPressDownDetails> onSecondaryLongPressDown = {};
    Fn onSecondaryLongPressCancel = {};
    Fn onSecondaryLongPress = {};
    On<LongPressStartDetails> onSecondaryLongPressStart = {};
    On<LongPressMoveUpdateDetails> onSecondaryLongPressMoveUpdate = {};
    Fn onSecondaryLongPressUp = {};
    On<LongPressEndDetails> onSecondaryLongPressEnd = {};
    On<LongPressDownDetails> onTertiaryLongPressDown = {};
    Fn onTertiaryLongPressCancel = {};
    Fn onTertiaryLongPress = {};
    On<LongPressStartDetails> onTertiaryLongPressStart = {};
    On<LongPressMoveUpdateDetails> onTertiaryLongPressMoveUpdate = {};
    Fn onTertiaryLongPressUp = {};
    On<LongPressEndDetails> onTertiaryLongPressEnd = {};
    On<DragDownDetails> onVerticalDragDown = {};
    On<DragStartDetails> onVerticalDragStart = {};
    On<DragUpdateDetails> onVerticalDragUpdate = {};
    On<DragEndDetails> onVerticalDragEnd = {};
    Fn onVerticalDragCancel = {};
    On<DragDownDetails> onHorizontalDragDown = {};
    On<DragStartDetails> onHorizontalDragStart = {};
    On<DragUpdateDetails> onHorizontalDragUpdate = {};
    On<DragEndDetails> onHorizontalDragEnd = {};
    Fn onHorizontalDragCancel = {};
    On<DragDownDetails> onPanDown = {};
    On<DragStartDetails> onPanStart = {};
    On<DragUpdateDetails> onPanUpdate = {};
    On<DragEndDetails> onPanEnd = {};
    Fn onPanCancel = {};
    On<ScaleStartDetails> onScaleStart = {};
    On<ScaleUpdateDetails> onScaleUpdate = {};
    On<ScaleEndDetails> onScaleEnd = {};
    // Default: translucent without a child, else defer to the child.
    std::optional<HitTestBehavior> behavior = {};
    Duration longPressDuration = std::chrono::milliseconds(500);
    // Device kinds that may make gestures; nothing means all.
    std::optional<std::set<PointerDeviceKind>> supportedDevices = {};
    // Trackpad scrolls (two-finger swipes) drive the scale gesture too.
    bool trackpadScrollCausesScale = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit GestureDetector(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
