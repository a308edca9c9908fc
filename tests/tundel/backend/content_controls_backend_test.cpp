// Content controls on a session fed by the Python test backend: a container's
// click and a raw image's frames make the round trip.
#include "backend_session_fixture.h"

#include "tundel/backend/tundel_backend_scope.h"
#include "tundel/widgets/control_widget.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/align.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::spinUntil;

class ContentControls : public RunningSession {
 protected:
  ControlRef show(const char* json) {
    ControlRef control = Control::fromMap(*fromJson(json).asMap(), *session);
    host.pumpWidget(ui::make<TundelBackendScope>({
        .backend = session,
        .child = ui::make<ui::Align>(
            {.alignment = ui::Alignment::topLeft(), .child = ui::make<ControlWidget>({.control = control})}),
    }));
    return control;
  }
  ui::TestHost host{{200, 100}};
};

TEST_F(ContentControls, ContainerClickReachesTheBackend) {
  show(R"({"_c": "Container", "_i": 40, "width": 50, "height": 50, "on_click": true})");
  host.tapAt({20, 20});
  const Value event = backend.ok("expect_event", R"({"name": "click"})");
  EXPECT_EQ(event["target"], Value(int64_t(40)));
}

TEST_F(ContentControls, RawImageFramesAreShownAndAcknowledged) {
  show(R"({"_c": "RawImage", "_i": 41, "width": 40, "height": 40, "fit": "fill",
      "on_data_channel_open": true})");
  const Value opened = backend.ok("expect_event", R"({"name": "data_channel_open"})");
  const int64_t channel = opened["data"]["channel_id"].toInt(0);
  ASSERT_GT(channel, 0) << opened.debugString();
  EXPECT_EQ(opened["data"]["channel_name"].toString(), "frames");

  // Two raw 1 x 1 frames, red then green: each acknowledged with 0xFF.
  for (const char* pixel : {"ff0000ff", "00ff00ff"}) {
    // Opcode 4, width 1 and height 1 (little-endian), then the pixel.
    const std::string payload = std::string("04") + "01000000" + "01000000" + pixel;
    backend.ok("send_frame",
               R"({"channel_id": )" + std::to_string(channel) + R"(, "payload": {"$bytes": ")" + payload + R"("}})");
    const Value ack = backend.ok("expect_frame", R"({"channel_id": )" + std::to_string(channel) + "}");
    EXPECT_EQ(ack["payload"]["$bytes"].toString(), "ff");
  }
  host.pump();
  EXPECT_EQ(host.pixelAt({20, 20}, host.render(Qt::white)), QColor(Qt::green));
}

}  // namespace
}  // namespace tundel::backend_test
