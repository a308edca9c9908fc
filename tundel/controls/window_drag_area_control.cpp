/*
 * Makes a control's content a handle for moving the application window. A pan gesture starts a
 * system move through WindowController and reports drag_start and drag_end. When the control is
 * maximizable, a translucent pointer listener feeds presses and releases to a DoubleClickDetector,
 * and a double click toggles maximisation and reports double_tap with the action taken. Handlers
 * hold the control weakly, so events after its removal are dropped; the detector lives in the
 * state, so it survives rebuilds.
 */
#include "tundel/controls/window_drag_area_control.h"

#include "tundel/controls/layout_control.h"
#include "tundel/controls/window_controller.h"
#include "tundel/utils/event_payloads.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/listener.h"

namespace tundel {

bool DoubleClickDetector::pointerDown(ui::Duration time, ui::Offset position) {
  if (!lastUp_) return false;
  // Release at 1000 ms and press at 1250 ms: 250 ms is at most 300 ms, so the press counts as
  // quick.
  const bool quick = time - lastUp_->time <= std::chrono::milliseconds(300);
  const bool near = (position - lastUp_->position).distance() <= 100;
  if (!quick || !near) return false;
  // Forgetting the release means that a third quick press does not make a second double click.
  lastUp_.reset();
  return true;
}

namespace {

class WindowDragAreaControlState final : public ui::State<WindowDragAreaControl> {
 public:
  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control();
    ui::debugPrint([&] { return "WindowDragArea build: " + std::to_string(c->id()); });
    return buildOrErrorBox(*c, [&]() -> ui::WidgetRef {
      ui::WidgetRef content = buildWidget(*c, "content");
      // Missing or invisible content builds an error box instead of a drag area.
      if (!content) return errorControl("WindowDragArea.content must be provided and visible");
      // Resolved at build time: a WindowControllerScope above wins over the client's window, and
      // the pointer is kept by the handlers below.
      WindowController* window = &WindowController::of(context);
      std::weak_ptr<Control> weak = c;
      ui::WidgetRef result = ui::make<ui::GestureDetector>({
          .onPanStart =
              [window, weak](const ui::DragStartDetails& d) {
                window->startDragging();
                if (ControlRef s = weak.lock()) s->triggerEvent("drag_start", dragStartToMap(d));
              },
          .onPanEnd =
              [weak](const ui::DragEndDetails& d) {
                if (ControlRef s = weak.lock()) s->triggerEvent("drag_end", dragEndToMap(d));
              },
          .child = std::move(content),
      });
      if (c->getBool("maximizable", true)) {
        result = ui::make<ui::Listener>({
            .onPointerDown =
                [this, window, weak](const ui::PointerEvent& e) {
                  // Press and release reach this listener as well as the pan detector inside it,
                  // so dragging and double clicks work together.
                  if (doubleClick_.pointerDown(e.timeStamp, e.position)) toggleMaximized(*window, weak);
                },
            .onPointerUp = [this](const ui::PointerEvent& e) { doubleClick_.pointerUp(e.timeStamp, e.position); },
            .onPointerCancel = [this](const ui::PointerEvent&) { doubleClick_.pointerCancel(); },
            .behavior = ui::HitTestBehavior::translucent,
            .child = std::move(result),
        });
      }
      return ui::make<LayoutControl>({.control = c, .child = std::move(result)});
    });
  }

 private:
  static void toggleMaximized(WindowController& window, const std::weak_ptr<Control>& weak) {
    const bool maximized = window.isMaximized();
    if (maximized) window.unmaximize();
    else window.maximize();
    // The event names the action taken, read before the toggle: an already maximised window
    // reports "unmaximize".
    if (ControlRef s = weak.lock()) s->triggerEvent("double_tap", std::string(maximized ? "unmaximize" : "maximize"));
  }

  DoubleClickDetector doubleClick_;
};

}  // namespace

std::unique_ptr<ui::StateBase> WindowDragAreaControl::createState() const {
  return std::make_unique<WindowDragAreaControlState>();
}

}  // namespace tundel
