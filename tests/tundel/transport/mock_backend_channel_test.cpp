/*
 * Tests TundelMockBackendChannel, which needs no peer. After connect it hands the packet handler a
 * fixed two-packet scenario, waiting connectDelay before the first packet and patchDelay before
 * the second. Its send only logs each packet's type and length. The scenario is checked by
 * decoding it with the message helpers. The timing tests run the event loop with spinUntil and
 * spinFor and check that disconnecting, or destroying the channel from its own callback, stops
 * later deliveries.
 */
#include "tundel/transport/mock_backend_channel.h"

#include "tundel/protocol/message.h"
#include "tundel/protocol/packet.h"
#include "tundel/protocol/value_map.h"

#include "channel_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace tundel {
namespace {

using namespace transport_test;
using namespace std::chrono_literals;

// A value that is not a list gives no texts. A control with no value yields its _c text, which is
// passed as toString's argument; this is how the row itself contributes "Row".
std::vector<std::string> textsOf(const Value& controls) {
  std::vector<std::string> texts;
  if (const ValueList* list = controls.asList()) {
    for (const Value& control : *list) texts.push_back(control["value"].toString(control["_c"].toString()));
  }
  return texts;
}

TEST(MockChannel, ScenarioIsARegistrationResponseThenAPatch) {
  const std::vector<QByteArray> packets = TundelMockBackendChannel::scenarioPackets();
  ASSERT_EQ(packets.size(), 2u);

  const Message response = decodeMessagePacket(packets[0]);
  EXPECT_EQ(response.action, MessageAction::registerClient);
  const Value& error = response.body["error"];
  // A successful registration may carry the error as null or as an empty string.
  EXPECT_TRUE(error.isNull() || error.toString().empty());
  const Value& page = response.body["page_patch"];
  ASSERT_TRUE(page.isMap());
  EXPECT_EQ(page["show_semantics_debugger"], Value(false));
  EXPECT_EQ(page["theme_mode"], Value("system"));
  ASSERT_TRUE(page["fonts"].isMap());
  EXPECT_EQ(page["fonts"].asMap()->size(), 2u);
  EXPECT_EQ(textsOf(page["offstage"]["controls"]).size(), 1u);
  EXPECT_EQ(page["_services"]["_c"], Value("ServiceRegistry"));
  EXPECT_TRUE(page["_services"]["services"].asList() && page["_services"]["services"].asList()->empty());

  const ValueList* views = page["views"].asList();
  ASSERT_TRUE(views && views->size() == 1);
  const Value& view = views->front();
  EXPECT_EQ(view["route"], Value("/"));
  EXPECT_EQ(textsOf(view["controls"]), (std::vector<std::string>{"Hello, world", "Second line", "Row"}));
  // The third top-level control is the row, and its own controls are checked one level down.
  EXPECT_EQ(textsOf(view["controls"].asList()->at(2)["controls"]),
            (std::vector<std::string>{"1st in Row", "2nd in Row"}));

  const Message patch = decodeMessagePacket(packets[1]);
  EXPECT_EQ(patch.action, MessageAction::patchControl);
  EXPECT_EQ(patch.body["id"], Value(2));
  EXPECT_EQ(patch.body["patch"],
            Value(ValueList{ValueList{0}, ValueList{0, 0, "width", 300}, ValueList{0, 0, "height", 300}}));
}

TEST(MockChannel, DeliversTheScenarioAfterConnect) {
  DebugLines debug;
  std::vector<QByteArray> packets;
  bool connectReturned = false;
  bool firstPacketAfterConnect = false;
  // The empty first argument is the disconnect handler, which these checks never need.
  TundelMockBackendChannel channel({},
                                   [&](const QByteArray& packet) {
                                     // Recorded only for the first packet, to show that it came
                                     // after connect had returned.
                                     if (packets.empty()) firstPacketAfterConnect = connectReturned;
                                     packets.push_back(packet);
                                   },
                                   {.connectDelay = 20ms, .patchDelay = 40ms});
  // The session sends its registration request as soon as connect returns;
  // the response must come after that, as from a real peer.
  auto session = [&]() -> QCoro::Task<> {
    co_await channel.connect();
    connectReturned = true;
  };
  // Holding the task keeps the coroutine alive while the event loop runs.
  auto running = session();
  ASSERT_TRUE(spinUntil([&] { return packets.size() == 2; }));
  EXPECT_TRUE(firstPacketAfterConnect);
  EXPECT_TRUE(debug.contains("Connected to the Mock Tundel backend channel"));
  EXPECT_EQ(packets, TundelMockBackendChannel::scenarioPackets());
}

TEST(MockChannel, SendOnlyPrintsTypeAndLength) {
  DebugLines debug;
  ChannelProbe probe;
  TundelMockBackendChannel channel(probe.disconnectHandler(), probe.packetHandler());
  channel.send(typed(0, "abc"));
  channel.send(typed(1, "\x02"));
  channel.send(QByteArray("\xff", 1));
  channel.send(QByteArray());
  // The type is the first byte read as unsigned, so 0xff gives 255, and an empty packet reports
  // -1. The length counts the whole packet, so typed(0, "abc") has length 4.
  EXPECT_EQ(debug.lines(), (std::vector<std::string>{"Send packet: type=0 len=4", "Send packet: type=1 len=2",
                                                     "Send packet: type=255 len=1", "Send packet: type=-1 len=0"}));
}

TEST(MockChannel, DisconnectStopsTheScenario) {
  DebugLines debug;
  ChannelProbe probe;
  TundelMockBackendChannel channel(probe.disconnectHandler(), probe.packetHandler(),
                                   {.connectDelay = 1ms, .patchDelay = 50ms});
  ASSERT_EQ(connectError(channel.connect()), "");
  ASSERT_TRUE(spinUntil([&] { return probe.packets.size() == 1; }));
  // Disconnecting after the first packet but inside the 50 ms patch delay must cancel the patch.
  channel.disconnect();
  EXPECT_TRUE(debug.contains("Disconnected from the Mock Tundel backend channel"));
  spinFor(200);
  EXPECT_EQ(probe.packets.size(), 1u);
  // A disconnect the caller asked for is not reported through the disconnect handler.
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(MockChannel, DroppingTheChannelInsidePacketCallbackEndsTheScenario) {
  std::vector<QByteArray> packets;
  std::unique_ptr<TundelMockBackendChannel> channel;
  channel = std::make_unique<TundelMockBackendChannel>(
      [] {},
      [&](const QByteArray& packet) {
        packets.push_back(packet);
        // Resetting the channel inside its own packet callback must stop the scenario without
        // touching the destroyed channel.
        channel.reset();
      },
      TundelMockBackendChannel::Timings{.connectDelay = 1ms, .patchDelay = 1ms});
  ASSERT_EQ(connectError(channel->connect()), "");
  ASSERT_TRUE(spinUntil([&] { return !channel; }));
  spinFor(50);
  EXPECT_EQ(packets.size(), 1u);
}

TEST(MockChannel, DisconnectDuringTheConnectDelayFailsConnect) {
  ChannelProbe probe;
  TundelMockBackendChannel channel(probe.disconnectHandler(), probe.packetHandler(),
                                   {.connectDelay = 20ms, .patchDelay = 20ms});
  QCoro::Task<> connecting = channel.connect();
  // A disconnect before connectDelay ends makes the pending connect fail, and no scenario packet
  // follows.
  channel.disconnect();
  EXPECT_EQ(connectError(std::move(connecting)), "Channel is closed");
  spinFor(60);
  EXPECT_TRUE(probe.packets.empty());
}

}  // namespace
}  // namespace tundel
