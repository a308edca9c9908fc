// The production channels over an in-process bridge, with a bridge the test
// plays the Python side of and a clock it advances by hand.
#include "tundel/transport/hesk_bridge_backend_channel.h"
#include "tundel/transport/hesk_bridge_data_channel.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/protocol/message.h"
#include "tundel/protocol/packet.h"

#include "../backend/backend_test_support.h"
#include "channel_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using backend_test::ManualClock;
using transport_test::ChannelProbe;
using transport_test::DebugLines;

// The Python side: takes packets only while `handlerRegistered`.
class FakeBridge final : public MessageBridge {
 public:
  // The default port 7 is the same number the session test names in its heskbridge page URL.
  explicit FakeBridge(int64_t port = 7) : MessageBridge(port) {}
  // The destructor closes the bridge, so every fake goes through the close path even in tests that
  // never call close().
  ~FakeBridge() override { close(); }

  bool handlerRegistered = false;
  std::vector<QByteArray> taken;
  // Each refused send adds one here, including every retry attempt, which lets tests count how
  // often a packet was tried.
  int refusals = 0;
  // Set to false when the bridge calls stopReceiving.
  bool receiving = true;

  // Feeds a message in as if Python had sent it, through the bridge's own deliver path.
  void arrive(const QByteArray& message) { deliver(message); }

 protected:
  // Returning false is the refusal that makes BridgeSendRetries queue the packet and schedule a
  // retry on the clock.
  bool sendToPython(const QByteArray& message) override {
    if (!handlerRegistered) {
      ++refusals;
      return false;
    }
    taken.push_back(message);
    return true;
  }
  void stopReceiving() override { receiving = false; }
};

QByteArray packet(const char* text) { return QByteArray(text); }

class BridgeChannel : public ::testing::Test {
 protected:
  // The channel gets the fixture's shared retries rather than owning them, so queued sends can
  // outlive it. connect is awaited to completion here.
  std::unique_ptr<HeskBridgeBackendChannel> makeChannel(uint32_t maxPacketLength = ProtocolLimits::maxPacketLength) {
    auto channel = std::make_unique<HeskBridgeBackendChannel>(*bridge, retries, probe.disconnectHandler(),
                                                              probe.packetHandler(), maxPacketLength);
    QCoro::waitFor(channel->connect());
    return channel;
  }

  DebugLines debug;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
  // Members are built in declaration order, so bridge and clock already exist when the retries
  // take them.
  std::shared_ptr<BridgeSendRetries> retries = std::make_shared<BridgeSendRetries>(bridge, clock);
  ChannelProbe probe;
};

TEST_F(BridgeChannel, PacketsSentBeforeTheHandlerArriveInOrderOnceItExists) {
  auto channel = makeChannel();
  channel->send(packet("register"));
  clock->advance(20);
  channel->send(packet("route"));
  EXPECT_EQ(retries->pending(), 2u);
  // Both delays are 50 although the sends were 20 ms apart, because each packet schedules its own
  // 50 ms timer.
  EXPECT_EQ(clock->pendingDelays(), (std::vector<int64_t>{50, 50})) << "one timer per packet, nothing polling";

  // Ten seconds with no handler is still inside the 30-second window, so nothing is taken and
  // nothing is dropped.
  clock->advance(10'000);
  EXPECT_TRUE(bridge->taken.empty());
  bridge->handlerRegistered = true;
  // The next 50 ms tick delivers both queued packets in the order they were sent.
  clock->advance(50);
  EXPECT_EQ(bridge->taken, (std::vector<QByteArray>{"register", "route"}));
  EXPECT_EQ(retries->pending(), 0u);
  EXPECT_TRUE(clock->pendingDelays().empty());

  // With the handler there, a packet goes straight through.
  channel->send(packet("event"));
  EXPECT_EQ(bridge->taken.back(), "event");
  EXPECT_EQ(retries->pending(), 0u);
}

TEST_F(BridgeChannel, RetriesGiveUpAfterThirtySecondsAndOutliveTheChannel) {
  auto channel = makeChannel();
  channel->send(packet("lost"));
  channel.reset();  // a disconnect does not drop what is being retried
  EXPECT_EQ(retries->pending(), 1u);

  // At exactly 30,000 ms the packet is still kept; it is given up only after the window has
  // passed, here at 30,100.
  clock->advance(30'000);
  EXPECT_EQ(retries->pending(), 1u) << "still within the window";
  EXPECT_FALSE(debug.contains("PythonBridge send timed out: Python handler never registered."));
  clock->advance(100);
  EXPECT_EQ(retries->pending(), 0u);
  EXPECT_TRUE(debug.contains("PythonBridge send timed out: Python handler never registered."));
  EXPECT_TRUE(clock->pendingDelays().empty());
  const int triesMade = bridge->refusals;
  bridge->handlerRegistered = true;
  clock->advance(1'000);
  EXPECT_TRUE(bridge->taken.empty()) << "the packet is lost";
  EXPECT_EQ(bridge->refusals, triesMade);
  // 30,000 / 50 = 600 attempts at least.
  EXPECT_GE(triesMade, 30'000 / 50) << "tried every 50 ms";
}

TEST_F(BridgeChannel, RetriesStopWhenTheBridgeCloses) {
  auto channel = makeChannel();
  channel->send(packet("a"));
  // Closing the bridge cancels the queued retry, and later sends on the closed bridge are neither
  // queued nor thrown.
  bridge->close();
  clock->advance(50);
  EXPECT_EQ(retries->pending(), 0u);
  channel->send(packet("after close"));  // dropped, neither thrown nor retried
  EXPECT_EQ(retries->pending(), 0u);
}

TEST_F(BridgeChannel, DeliversWholeMessagesAndEndsWhenTheBridgeCloses) {
  auto channel = makeChannel();
  bridge->arrive(packet("one"));
  // An empty message comes out as an empty packet, not as nothing.
  bridge->arrive(QByteArray());
  EXPECT_EQ(probe.packets, (std::vector<QByteArray>{"one", ""}));
  bridge->close();
  EXPECT_EQ(probe.disconnects, 1);
  EXPECT_TRUE(debug.contains("PythonBridge stream closed."));
  EXPECT_FALSE(bridge->receiving);
}

TEST_F(BridgeChannel, AReconnectReceivesOnTheSameBridgeWithoutDuplicates) {
  auto first = makeChannel();
  bridge->arrive(packet("1"));
  first->disconnect();
  // This message arrives while no channel is receiving, and it must not reach the next channel.
  bridge->arrive(packet("between"));
  first.reset();
  auto second = makeChannel();
  bridge->arrive(packet("2"));
  EXPECT_EQ(probe.packets, (std::vector<QByteArray>{"1", "2"}));
  EXPECT_EQ(probe.disconnects, 0) << "a disconnect by the session is not reported back";
  // A bridge channel asks for no reconnect delay and counts as local.
  EXPECT_EQ(second->defaultReconnectIntervalMs(), 0);
  EXPECT_TRUE(second->isLocalConnection());
}

TEST_F(BridgeChannel, AnOversizedPacketEndsTheChannelWithTheReason) {
  auto channel = makeChannel(8);
  // The limit is inclusive: 8 bytes pass and 9 fail.
  bridge->arrive(QByteArray(8, 'x'));
  EXPECT_EQ(probe.packets.size(), 1u);
  bridge->arrive(QByteArray(9, 'x'));
  EXPECT_EQ(probe.packets.size(), 1u);
  EXPECT_EQ(probe.disconnects, 1);
  // protocolFailure holds the text for the failure that ended the channel.
  EXPECT_EQ(channel->protocolFailure(), "A message exceeds the maximum of 8 bytes");
  bridge->arrive(packet("later"));
  EXPECT_EQ(probe.packets.size(), 1u) << "nothing after the failure";
}

// The session on a bridge: it registers through the retries, and a first
// page it cannot take ends in an error, not in reconnects or endless loading.
TEST(BridgeSession, AFirstPageItCannotTakeIsShownInsteadOfReconnecting) {
  struct Case {
    const char* name;
    QByteArray answer;
    // The session's error only has to begin with this text.
    std::string error;  // a prefix
  };
  // The 64-byte limit comes from the channelBuilder below. 65 bytes go over it, and the second
  // answer is bytes the MessagePack decoder rejects.
  const Case cases[] = {
      {"oversized", QByteArray(65, '\0'), "A message exceeds the maximum of 64 bytes"},
      {"unreadable", QByteArray::fromHex("00c1"), "The backend's first page cannot be read: Invalid MessagePack"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DebugLines debug;
    auto clock = std::make_shared<ManualClock>();
    auto bridge = std::make_shared<FakeBridge>();
    auto retries = std::make_shared<BridgeSendRetries>(bridge, clock);
    int channelsBuilt = 0;
    TundelBackendOptions options;
    options.pageUrl = "heskbridge://7";
    options.clock = clock;
    // Counting builds shows whether the session tried to reconnect with a new channel.
    options.channelBuilder = [&](DisconnectHandler onDisconnect, PacketHandler onPacket) {
      ++channelsBuilt;
      return std::make_unique<HeskBridgeBackendChannel>(*bridge, retries, std::move(onDisconnect),
                                                        std::move(onPacket), 64);
    };
    auto session = TundelBackend::create(std::move(options));
    backend_test::startSession(*session);
    // The first refusal shows that the registration was sent and is now waiting in the retries.
    ASSERT_TRUE(transport_test::spinUntil([&] { return bridge->refusals > 0; }));
    bridge->handlerRegistered = true;
    clock->advance(50);
    ASSERT_EQ(bridge->taken.size(), 1u);
    EXPECT_EQ(decodeMessagePacket(bridge->taken[0]).action, MessageAction::registerClient);

    bridge->arrive(c.answer);
    transport_test::spinFor(50);
    // The clock jump lets any reconnect or retry timer fire before the checks that none of them
    // did.
    clock->advance(10'000);
    transport_test::spinFor(50);
    EXPECT_FALSE(session->isLoading());
    EXPECT_TRUE(session->error().starts_with(c.error)) << session->error();
    EXPECT_EQ(channelsBuilt, 1);
    EXPECT_EQ(bridge->taken.size(), 1u) << "no second registration";
    session->dispose();
  }
}

TEST(BridgeDataChannel, IsItsBridgeUnderTheChannelInterface) {
  auto owned = std::make_unique<FakeBridge>(42);
  FakeBridge* bridge = owned.get();
  // The data channel takes ownership of the bridge, and its id is the bridge's port, 42.
  HeskBridgeDataChannel channel(std::move(owned));
  EXPECT_EQ(channel.id(), 42u);

  std::vector<QByteArray> frames;
  int closed = 0;
  channel.listen([&](const QByteArray& frame) { frames.push_back(frame); }, [&] { ++closed; });
  bridge->arrive("frame");
  EXPECT_EQ(frames, std::vector<QByteArray>{"frame"});

  // Unlike the backend channel, a refused data send returns false right away and is not queued.
  EXPECT_FALSE(channel.send("no handler")) << "no retry for data frames";
  bridge->handlerRegistered = true;
  EXPECT_TRUE(channel.send("taken"));
  channel.close();
  // A second close is a no-op, so the closed callback runs once.
  channel.close();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(channel.isClosed());
  EXPECT_FALSE(bridge->receiving);
  EXPECT_FALSE(channel.send("after close"));
  EXPECT_EQ(bridge->taken, std::vector<QByteArray>{"taken"});
}

TEST(BridgeDataChannel, FactoryOpensABridgePerChannel) {
  int64_t nextPort = 100;
  // The builder runs on each open, so every channel gets a new bridge and the ports count up from
  // 100.
  HeskBridgeDataChannelFactory factory([&] { return std::make_unique<FakeBridge>(nextPort++); });
  auto first = factory.open();
  auto second = factory.open();
  EXPECT_EQ(first->id(), 100u);
  EXPECT_EQ(second->id(), 101u);
  EXPECT_FALSE(first->isClosed());
}

}  // namespace
}  // namespace tundel
