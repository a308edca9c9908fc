/*
 * Carries each drag of a Draggable in a DragAvatar that shows the feedback in an overlay entry
 * and, at every move, asks DragTargetState::targetAt which target lies under the pointer, sending
 * it enter, move, leave and drop. DraggableState picks gesture callbacks (long press, one axis, or
 * pan) that call start, moveBy or moveTo, and end. start builds and shows an avatar and end drops
 * it and reports the result to the props' callbacks. avatar_ is the drag the gestures currently
 * drive, avatars_ owns every running avatar, and dragging_ counts drags in progress for
 * childWhenDragging and the cursor.
 */
#include "ui/widgets/input/draggable.h"

#include "ui/foundation/debug_print.h"
#include "ui/framework/element.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/input/drag_target.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/navigation/overlay.h"

#include <memory>

namespace ui {

namespace {

// Ids start at 1 and come from one counter shared by every Draggable, so a DragTarget can key its
// candidates and rejected maps by drag.
uint64_t nextDragId() {
  static uint64_t id = 0;
  return ++id;
}

// One drag in progress: the feedback in the overlay and the target under it.
class DragAvatar {
 public:
  DragAvatar(std::any data, Offset pointer, Offset grab, const BuildOwner* owner)
      : id_(nextDragId()), data_(std::move(data)), pointer_(pointer), grab_(grab), owner_(owner) {}
  // An avatar destroyed without drop, such as when dispose clears avatars_, still takes its
  // feedback out of the overlay.
  ~DragAvatar() {
    if (entry_) entry_->remove();
  }

  // The builder reads topLeft at each build, converted into the overlay's coordinates by
  // subtracting its global origin, so moveBy only marks the entry for rebuild. IgnorePointer keeps
  // the feedback off the hit-test path, so targetAt finds the target beneath it.
  void show(OverlayState& overlay, WidgetRef feedback, Offset overlayOrigin) {
    origin_ = overlayOrigin;
    entry_ = OverlayEntry::create({.builder = [this, feedback](BuildContext&) -> WidgetRef {
      const Offset at = topLeft() - origin_;
      return make<Positioned>({.left = at.dx, .top = at.dy, .child = make<IgnorePointer>({.child = feedback})});
    }});
    overlay.insert(entry_);
    // The start position is checked for a target at once, before any move.
    updateTarget();
  }
  void moveBy(Offset delta) {
    pointer_ = pointer_ + delta;
    if (entry_) entry_->markNeedsBuild();
    updateTarget();
  }
  // Ends the drag; returns whether a target took the data.
  bool drop() {
    // A target disposed during the drag is never called; a live target that refused the data on
    // entry is told the drag left instead of getting the drop.
    const bool accepted = DragTargetState::isLive(target_) && accepted_;
    if (accepted) target_->didDrop(id_, details());
    else if (DragTargetState::isLive(target_)) target_->didLeave(id_, data_);
    target_ = nullptr;
    if (entry_) entry_->remove();
    entry_.reset();
    return accepted;
  }
  Offset topLeft() const { return pointer_ - grab_; }

 private:
  DragTargetDetails details() const { return {.data = data_, .offset = topLeft()}; }
  // A stored target that has died is forgotten first. The same target hears a move only if it
  // accepted; a new one follows a leave to the old one, and when it accepts it also gets a first
  // move right away.
  void updateTarget() {
    DragTargetState* now = DragTargetState::targetAt(pointer_, owner_);
    if (!DragTargetState::isLive(target_)) target_ = nullptr;
    if (now == target_) {
      if (target_ && accepted_) target_->didMove(details());
      return;
    }
    if (target_) target_->didLeave(id_, data_);
    target_ = now;
    accepted_ = target_ && target_->didEnter(id_, details());
    if (target_ && accepted_) target_->didMove(details());
  }

  uint64_t id_;
  std::any data_;
  Offset pointer_;
  Offset grab_;  // from the feedback's corner to the pointer
  // Global position of the overlay's corner, recorded by show.
  Offset origin_;
  const BuildOwner* owner_;
  OverlayEntryRef entry_;
  DragTargetState* target_ = nullptr;
  bool accepted_ = false;
};

class DraggableState final : public State<Draggable> {
 public:
  // Destroying every avatar takes every feedback out of the overlay.
  void dispose() override { avatars_.clear(); }

  WidgetRef build(BuildContext&) override {
    const Draggable::Props& p = widget().props;
    // A negative maxSimultaneousDrags means no limit; 0 attaches no gesture callbacks and leaves
    // the cursor to what lies below.
    const bool canDrag = p.maxSimultaneousDrags != 0;
    WidgetRef shown = dragging_ > 0 && p.childWhenDragging ? p.childWhenDragging : p.child;
    GestureDetector::Props g;
    g.behavior = HitTestBehavior::opaque;
    // affinity wins over axis in picking the recognizer; long press wins over both.
    const std::optional<Axis> startAxis = p.affinity ? p.affinity : p.axis;
    if (canDrag && p.longPress) {
      // Long press and one-axis updates come as positions, which moveTo turns into deltas.
      g.onLongPressStart = [this](const LongPressStartDetails& d) { start(d.globalPosition); };
      g.onLongPressMoveUpdate = [this](const LongPressMoveUpdateDetails& d) { moveTo(d.globalPosition); };
      g.onLongPressEnd = [this](const LongPressEndDetails& d) { end(d.velocity); };
    } else if (canDrag && startAxis == Axis::horizontal) {
      // One-axis updates carry their delta along the axis only; the pointer
      // position lets an affinity drag move freely once started.
      g.onHorizontalDragStart = [this](const DragStartDetails& d) { start(d.globalPosition); };
      g.onHorizontalDragUpdate = [this](const DragUpdateDetails& d) { moveTo(d.globalPosition); };
      g.onHorizontalDragEnd = [this](const DragEndDetails& d) { end(d.velocity); };
      // A cancelled gesture ends the drag with zero velocity, the same path as a release.
      g.onHorizontalDragCancel = [this] { end({}); };
    } else if (canDrag && startAxis == Axis::vertical) {
      g.onVerticalDragStart = [this](const DragStartDetails& d) { start(d.globalPosition); };
      g.onVerticalDragUpdate = [this](const DragUpdateDetails& d) { moveTo(d.globalPosition); };
      g.onVerticalDragEnd = [this](const DragEndDetails& d) { end(d.velocity); };
      g.onVerticalDragCancel = [this] { end({}); };
    } else if (canDrag) {
      // Pan updates carry their own delta, so lastPointer_ is not needed here.
      g.onPanStart = [this](const DragStartDetails& d) { start(d.globalPosition); };
      g.onPanUpdate = [this](const DragUpdateDetails& d) { moveBy(d.delta); };
      g.onPanEnd = [this](const DragEndDetails& d) { end(d.velocity); };
      g.onPanCancel = [this] { end({}); };
    }
    g.child = std::move(shown);
    return make<MouseRegion>({.cursor = !canDrag        ? MouseCursor::defer()
                                        : dragging_ > 0 ? MouseCursor(SystemMouseCursor::grabbing)
                                                        : MouseCursor(SystemMouseCursor::grab),
                              .opaque = false,
                              .child = make<GestureDetector>(std::move(g))});
  }

 private:
  void start(Offset pointer) {
    const Draggable::Props& p = widget().props;
    // With a limit of 1 and one avatar running, a second start is ignored.
    if (p.maxSimultaneousDrags > 0 && int(avatars_.size()) >= p.maxSimultaneousDrags) return;
    OverlayState* overlay = Overlay::maybeOf(context(), p.rootOverlay);
    if (!overlay) {
      debugPrint("Draggable: no overlay to show the feedback in; not dragging");
      return;
    }
    RenderBox* box = context().findRenderBox();
    // Without a render box the corner is the pointer, so the child anchor gives a zero grab
    // offset.
    const Offset corner = box ? box->localToGlobal({}) : pointer;
    // Held where it was grabbed, or with its corner at the pointer.
    const Offset grab = (p.dragAnchor == Draggable::DragAnchor::child ? pointer - corner : Offset{}) -
                        p.feedbackOffset;
    auto* element = dynamic_cast<Element*>(&context());
    lastPointer_ = pointer;
    // The build owner limits targetAt to targets of this widget's tree; lastPointer_ is the base
    // moveTo measures from.
    avatar_ = std::make_shared<DragAvatar>(p.data, pointer, grab, element ? element->owner() : nullptr);
    // avatar_ now points at the newest drag, the one later moves and the next end act on.
    avatars_.push_back(avatar_);
    Offset origin;
    // The origin stays zero when the overlay has no render box.
    if (RenderBox* overlayBox = overlay->context().findRenderBox()) origin = overlayBox->localToGlobal({});
    avatar_->show(*overlay, p.feedback ? p.feedback : p.child, origin);
    setState([&] { ++dragging_; });
    if (p.onDragStarted) p.onDragStarted();
  }
  void moveBy(Offset delta) {
    // A fixed axis zeroes the cross component: a delta of (5,3) on a horizontal axis moves by
    // (5,0).
    if (!avatar_) return;
    const auto& axis = widget().props.axis;
    if (axis == Axis::horizontal) delta.dy = 0;
    if (axis == Axis::vertical) delta.dx = 0;
    avatar_->moveBy(delta);
  }
  void moveTo(Offset pointer) {
    moveBy(pointer - lastPointer_);
    lastPointer_ = pointer;
  }
  void end(Velocity velocity) {
    // An end with no current drag, such as a second end for the same gesture, does nothing.
    if (!avatar_) return;
    // avatar_ is cleared before the drop, so further moves or ends for this gesture are ignored.
    std::shared_ptr<DragAvatar> avatar = std::move(avatar_);
    std::erase(avatars_, avatar);
    const bool accepted = avatar->drop();
    // Read after the drop; drop does not move the pointer, so this is the last corner position.
    const Offset offset = avatar->topLeft();
    setState([&] { --dragging_; });
    // Copies: the callbacks may rebuild this widget.
    const Draggable::Props p = widget().props;
    if (accepted && p.onDragCompleted) p.onDragCompleted();
    if (!accepted && p.onDraggableCanceled) p.onDraggableCanceled(velocity, offset);
    // onDragEnd runs after either of the two callbacks above, whatever the outcome.
    if (p.onDragEnd) p.onDragEnd({.wasAccepted = accepted, .velocity = velocity, .offset = offset});
  }

  std::shared_ptr<DragAvatar> avatar_;
  std::vector<std::shared_ptr<DragAvatar>> avatars_;
  Offset lastPointer_;
  // Drags in progress; above zero the child shows childWhenDragging and the cursor shows grabbing.
  int dragging_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> Draggable::createState() const { return std::make_unique<DraggableState>(); }

}  // namespace ui
