// A running session showing one control at (100, 50) of a headless host,
// over an overlay (for drag feedback) and a fake window, with the Python test
// backend reading what the control sends.
#pragma once

#include "backend_session_fixture.h"

#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/controls/window_controller.h"
#include "tundel/widgets/control_widget.h"
#include "tundel/widgets/error_control.h"
#include "ui/framework/element.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/navigation/overlay.h"

#include <string>
#include <utility>
#include <vector>

namespace tundel::backend_test {

// Records what was asked of the window.
class FakeWindow final : public WindowController {
 public:
  void startDragging() override { calls.push_back("startDragging"); }
  bool isMaximized() const override { return maximized; }
  void maximize() override {
    maximized = true;
    calls.push_back("maximize");
  }
  void unmaximize() override {
    maximized = false;
    calls.push_back("unmaximize");
  }

  bool maximized = false;
  std::vector<std::string> calls;
};

class GestureControls : public RunningSession {
 protected:
  // Where the shown control's top-left corner is.
  static constexpr ui::Offset kOrigin{100, 50};

  ControlRef show(const std::string& json) {
    ControlRef control = Control::fromMap(*fromJson(json).asMap(), *session);
    ui::WidgetRef content = ui::make<ui::Align>({
        .alignment = ui::Alignment::topLeft(),
        .child = ui::make<ui::Padding>({
            .padding = ui::EdgeInsetsGeometry(ui::EdgeInsets::fromLTRB(kOrigin.dx, kOrigin.dy, 0, 0)),
            .child = ui::make<ControlWidget>({.control = control}),
        }),
    });
    auto page = ui::OverlayEntry::create({.builder = [content](ui::BuildContext&) { return content; }});
    // A new overlay each time: an overlay takes its first entries only once.
    host.pumpWidget(ui::make<TundelBackendScope>({
        .backend = session,
        .child = ui::make<WindowControllerScope>({
            .controller = &window,
            .child = ui::make<ui::Overlay>({.initialEntries = {page}, .key = ui::ValueKey(++shown_)}),
        }),
    }));
    return control;
  }

  // The messages of the error boxes shown.
  std::vector<std::string> errorBoxes() const {
    std::vector<std::string> messages;
    for (ui::Element* e : host.findAll(ui::Finder::byType<ErrorControl>()))
      messages.push_back(static_cast<const ErrorControl&>(e->widget()).props.message);
    return messages;
  }

  // The next event of that name: {"target", "name", "data"}.
  Value expectEvent(const std::string& name) { return backend.ok("expect_event", R"({"name": ")" + name + "\"}"); }

  // Every (target, name) of the events received so far, once everything
  // the client sent before this call has arrived.
  std::vector<std::pair<int64_t, std::string>> eventsSoFar() {
    control(11)->triggerEventWithoutSubscribers("flush");
    backend.ok("expect_event", R"({"name": "flush"})");
    std::vector<std::pair<int64_t, std::string>> events;
    const Value log = backend.ok("log");
    if (const ValueList* items = log.asList()) {
      for (const Value& item : *items) {
        if (item["action"].toString() != "control_event") continue;
        const Value& body = item["body"];
        if (body["name"].toString() != "flush") events.emplace_back(body["target"].toInt(), body["name"].toString());
      }
    }
    return events;
  }

  // Whether an event of that name (from `target`, when given) has arrived.
  bool received(const std::string& name, int64_t target = 0) {
    for (const auto& [t, n] : eventsSoFar())
      if (n == name && (target == 0 || t == target)) return true;
    return false;
  }

  FakeWindow window;
  ui::TestHost host{{400, 300}};

 private:
  int shown_ = 0;
};

// A position or delta {"x", "y"} as the payloads send it.
inline void expectPoint(const Value& point, double x, double y, const std::string& what) {
  EXPECT_NEAR(point["x"].toDouble(-1e9), x, 1e-6) << what << ": " << point.debugString();
  EXPECT_NEAR(point["y"].toDouble(-1e9), y, 1e-6) << what << ": " << point.debugString();
}

}  // namespace tundel::backend_test
