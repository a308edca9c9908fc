// Draggable: a child the user can drag (at once, or after a long press)
// onto a DragTarget. While it is dragged, its feedback follows the pointer
// in the overlay, held at the point where it was grabbed (or with its
// corner at the pointer), and the child may show something else in its
// place. The end reports whether a target accepted the data.
#pragma once

#include "ui/foundation/text_direction.h"
#include "ui/framework/state.h"
#include "ui/gestures/velocity.h"

#include <any>
#include <functional>
#include <optional>

namespace ui {

struct DraggableDetails {
  bool wasAccepted = false;
  Velocity velocity = {};
  // Global position of the feedback's top-left corner at the end.
  Offset offset = {};
};

class Draggable final : public StatefulWidget {
 public:
  enum class DragAnchor { child, pointer };
  struct Props {
    std::any data = {};
    // Shown under the pointer while dragging (the child when null).
    WidgetRef feedback = {};
    // Shown in the child's place while dragging (the child when null).
    WidgetRef childWhenDragging = {};
    // Only along this axis (both the gesture and the feedback).
    std::optional<Axis> axis = {};
    // Starts only on a movement along this axis, then follows the pointer
    // freely (unless axis also holds the feedback); wins over axis for the
    // start.
    std::optional<Axis> affinity = {};
    // Starts after a long press instead of at once.
    bool longPress = false;
    // How many drags of this child may run at once; 0 disables dragging.
    int maxSimultaneousDrags = -1;
    DragAnchor dragAnchor = DragAnchor::child;
    Offset feedbackOffset = {};
    // In the root overlay instead of the nearest one.
    bool rootOverlay = false;
    std::function<void()> onDragStarted = {};
    std::function<void(const DraggableDetails&)> onDragEnd = {};
    std::function<void(Velocity velocity, Offset offset)> onDraggableCanceled = {};
    std::function<void()> onDragCompleted = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit Draggable(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
