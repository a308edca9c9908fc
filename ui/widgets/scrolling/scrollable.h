// Scrollable: the part every scrolling widget shares. It owns the scroll
// position, attaches it to the controller, turns drags, wheel and trackpad
// scrolls and keys (arrows, page up/down, home/end) into moves, sends the
// scroll notifications, adds a scrollbar when the ScrollBehavior asks for
// one, and builds the viewport through `viewportBuilder`.
// Scrollable::ensureVisible scrolls every enclosing scrollable until a
// widget shows. Next: single_child_scroll_view.h, list_view.h.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/framework/state.h"
#include "ui/rendering/axis_direction.h"
#include "ui/widgets/scrolling/scroll_behavior.h"
#include "ui/widgets/scrolling/scroll_controller.h"
#include "ui/widgets/scrolling/scroll_physics.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {

struct EnsureVisibleOptions {
  // 0 shows the target at the leading edge, 1 at the trailing edge;
  // nothing moves as little as needed (not at all when it already shows).
  std::optional<double> alignment = {};
  Duration duration{0};
  CurveRef curve = Curves::easeInOut;
};

class Scrollable final : public StatefulWidget {
 public:
  using ViewportBuilder = std::function<WidgetRef(BuildContext&, const std::shared_ptr<ScrollPosition>&)>;
  struct Props {
    AxisDirection axisDirection = AxisDirection::down;
    // Owned by the caller (it must outlive this widget); null for none.
    ScrollController* controller = nullptr;
    // Null takes the ScrollBehavior's physics.
    ScrollPhysicsRef physics = {};
    ViewportBuilder viewportBuilder = {};
    Key key = {};
  };
  explicit Scrollable(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  // Scrolls every scrollable around `context` so that its widget shows.
  static void ensureVisible(BuildContext& context, EnsureVisibleOptions options = {});
  // The state of the nearest enclosing scrollable, or null.
  static class ScrollableState* maybeOf(const BuildContext& context);
};

class ScrollableState final : public State<Scrollable> {
 public:
  const std::shared_ptr<ScrollPosition>& position() const { return position_; }
  Axis axis() const { return axisOf(widget().props.axisDirection); }
  // Scrolls this scrollable so that `target` (a render object in its
  // content) shows; see EnsureVisibleOptions.
  void reveal(const RenderObject& target, const EnsureVisibleOptions& options);

  void initState() override;
  void didChangeDependencies() override;
  void didUpdateWidget(const Scrollable& old) override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

 private:
  ScrollPhysicsRef effectivePhysics() const;
  // The offset change a screen movement of `delta` pixels along the axis means.
  double contentDelta(double delta) const;
  void handleSignal(const PointerEvent& event);
  bool handleKey(const KeyEvent& event);
  void attach(ScrollController* controller);

  std::shared_ptr<ScrollPosition> position_;
  ScrollController* attached_ = nullptr;
  // Expires with the controller: one destroyed first is not touched.
  std::weak_ptr<const bool> attachedAlive_;
  ScrollBehavior behavior_;
  FocusNode focus_;
};

}  // namespace ui
