// A page showing one control above a marker container, on a session fed by
// the Python test backend, and the control events it sent: what the input
// controls' tests click, press and hover on.
#pragma once

#include "backend_session_fixture.h"

#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/widgets/control_widget.h"
#include "ui/hosts/test_host.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"

#include <ostream>
#include <string>
#include <vector>

namespace tundel::backend_test {

struct SentEvent {
  int64_t target;
  std::string name;
  std::string data;
  bool operator==(const SentEvent&) const = default;
};

inline void PrintTo(const SentEvent& e, std::ostream* out) { *out << e.target << " " << e.name << " " << e.data; }

// A control at the top left of the page and, below it, a container whose
// click marks the end of what the test did: every event sent before the
// marker's click has reached the backend by the time it arrives.
class ControlEvents : public RunningSession {
 protected:
  static constexpr int64_t kMarker = 999;
  static constexpr ui::Offset kMarkerAt{20, 220};

  ControlRef show(const std::string& json) {
    shown_ = Control::fromMap(*fromJson(json).asMap(), *session);
    marker_ = Control::fromMap(
        *fromJson(R"({"_c": "Container", "_i": 999, "width": 50, "height": 50, "on_click": true})").asMap(),
        *session);
    ui::WidgetRef page = ui::make<ui::Stack>({.children = {
        ui::make<ui::Positioned>({.left = 0.0, .top = 0.0, .child = ui::make<ControlWidget>({.control = shown_})}),
        ui::make<ui::Positioned>({.left = 0.0, .top = 200.0, .child = ui::make<ControlWidget>({.control = marker_})}),
    }});
    if (theme) page = ui::make<ui::material::Theme>({.data = theme, .child = page});
    host.pumpWidget(ui::make<TundelBackendScope>({.backend = session, .child = page}));
    host.pumpAndSettle();
    return shown_;
  }

  // The control events sent since the last call, up to the marker's click.
  std::vector<SentEvent> sentEvents() {
    host.tapAt(kMarkerAt, ui::PointerDeviceKind::mouse);
    host.pumpAndSettle();
    backend.ok("expect_event", R"({"name": "click", "target": 999})");
    std::vector<SentEvent> events;
    const Value log = backend.ok("log");
    const ValueList& items = *log.asList();
    for (size_t i = seen_; i < items.size(); ++i) {
      if (items[i]["action"].toString() != "control_event") continue;
      const Value& body = items[i]["body"];
      const int64_t target = body["target"].toInt(0);
      if (target == kMarker) {
        seen_ = i + 1;
        break;
      }
      events.push_back({target, body["name"].toString(), body["data"].debugString()});
    }
    return events;
  }

  ui::TestHost host{{400, 300}};
  // The theme the next show() puts above the page; none: the fallback.
  ui::material::ThemeRef theme;

 private:
  ControlRef shown_, marker_;
  size_t seen_ = 0;
};

}  // namespace tundel::backend_test
