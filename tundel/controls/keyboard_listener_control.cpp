/*
 * Implements the KeyboardListener control's state. It owns a focus node placed around the
 * control's content and forwards each key event as key_down, key_repeat or key_up, with the key's
 * label. It also binds a method handler whose only method, focus, requests focus for that node.
 * Methods are bound in initState and rebound when the widget's control changes; dispose expires
 * the alive flag and releases the binding.
 */
#include "tundel/controls/keyboard_listener_control.h"

#include "tundel/controls/method_handler_binding.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/focus/focus_node.h"
#include "ui/focus/key_event.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/input/focus.h"

#include <QCoroTask>

#include <stdexcept>

namespace tundel {
namespace {

const char* eventName(ui::KeyEventType type) {
  switch (type) {
    case ui::KeyEventType::down: return "key_down";
    case ui::KeyEventType::repeat: return "key_repeat";
    case ui::KeyEventType::up: return "key_up";
  }
  // Reached only for a type outside the three listed ones, which is then reported as a key down.
  return "key_down";
}

class KeyboardListenerControlState final : public ui::State<KeyboardListenerControl> {
 public:
  void initState() override { bindMethods(); }

  void didUpdateWidget(const KeyboardListenerControl&) override {
    // Rebinds only when the widget now points at a different control, so an ordinary rebuild keeps
    // the existing binding.
    if (!methods_.isBoundTo(widget().control())) bindMethods();
  }

  void dispose() override {
    alive_.reset();
    methods_.reset();
  }

  ui::WidgetRef build(ui::BuildContext&) override {
    const ControlRef& c = widget().control();
    ui::debugPrint([&] { return "KeyboardListener build: " + std::to_string(c->id()); });
    return buildOrErrorBox(*c, [&]() -> ui::WidgetRef {
      ui::WidgetRef content = buildWidget(*c, "content");
      if (!content) return errorControl("KeyboardListener control has no content.");
      std::weak_ptr<Control> weak = c;
      // The keys go on to the handlers above: listening consumes nothing.
      return ui::make<ui::Focus>({
          .focusNode = &node_,
          .autofocus = c->getBool("autofocus"),
          .onKeyEvent =
              [weak](ui::FocusNode&, const ui::KeyEvent& event) {
                // The control is held weakly, so a key that arrives after the control is gone
                // sends no event.
                if (ControlRef s = weak.lock())
                  s->triggerEvent(eventName(event.type), ValueMap{{"key", ui::keyLabel(event.logicalKey)}});
                return ui::KeyEventResult::ignored;
              },
          .debugLabel = "KeyboardListener",
          .child = std::move(content),
      });
    });
  }

 private:
  void bindMethods() {
    methods_.bind(widget().control(), [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
      return invokeMethod(this, alive, std::move(name), std::move(args));
    });
  }

  // Static, with a raw self and the weak alive flag: self is touched only while the flag is
  // unexpired, so a call that runs after dispose does nothing. Any method other than focus throws,
  // and the task carries the error to its caller.
  static QCoro::Task<Value> invokeMethod(KeyboardListenerControlState* self, std::weak_ptr<bool> alive,
                                         std::string name, Value args) {
    ui::debugPrint("KeyboardListener." + name + "(" + args.debugString() + ")");
    if (name != "focus") throw std::runtime_error("Unknown KeyboardListener method: " + name);
    if (!alive.expired()) self->node_.requestFocus();
    co_return Value();
  }

  // Declared before the binding: a call in flight never outlives the node.
  ui::FocusNode node_{"KeyboardListener"};
  MethodHandlerBinding methods_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<ui::StateBase> KeyboardListenerControl::createState() const {
  return std::make_unique<KeyboardListenerControlState>();
}

}  // namespace tundel
