/*
 * Checks which channel class TundelBackendChannel::create picks for an address and the
 * force-Pyodide flag, and that the inert channel connects at once and passes nothing on. kindOf
 * identifies the concrete class by dynamic_cast, and each FactoryCase row pairs an address and
 * flag with the expected kind.
 */
#include "tundel/transport/backend_channel.h"

#include "tundel/transport/inert_backend_channel.h"
#include "tundel/transport/mock_backend_channel.h"
#include "tundel/transport/socket_backend_channel.h"
#include "tundel/transport/web_socket_backend_channel.h"

#include "channel_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace tundel {
namespace {

using namespace transport_test;

enum class Kind { inert, webSocket, mock, socket };

Kind kindOf(const TundelBackendChannel& channel) {
  if (dynamic_cast<const TundelInertBackendChannel*>(&channel)) return Kind::inert;
  if (dynamic_cast<const TundelWebSocketBackendChannel*>(&channel)) return Kind::webSocket;
  if (dynamic_cast<const TundelMockBackendChannel*>(&channel)) return Kind::mock;
  if (dynamic_cast<const TundelSocketBackendChannel*>(&channel)) return Kind::socket;
  // An unmatched class records a failure and still returns a kind, so the loop goes on to the
  // other cases.
  ADD_FAILURE() << "unknown channel kind";
  return Kind::socket;
}

struct FactoryCase {
  const char* address;
  bool forcePyodide;
  Kind kind;
};

TEST(BackendChannelFactory, ChoosesByFlagThenAddress) {
  const FactoryCase cases[] = {
      {"http://host/", true, Kind::inert},
      {"mock", true, Kind::inert},
      {"tcp://127.0.0.1:8550", true, Kind::inert},
      {"http://host:8550/app", false, Kind::webSocket},
      {"https://host/", false, Kind::webSocket},
      {"mock", false, Kind::mock},
      {"Mock", false, Kind::socket},
      {"mock/", false, Kind::socket},
      {"tcp://127.0.0.1:8550", false, Kind::socket},
      {"/tmp/backend.sock", false, Kind::socket},
      {"backend.sock", false, Kind::socket},
      {"ws://host/ws", false, Kind::socket},
  };
  for (const auto& c : cases) {
    auto channel = TundelBackendChannel::create(QString::fromLatin1(c.address), c.forcePyodide, {}, {});
    ASSERT_TRUE(channel) << c.address;
    EXPECT_EQ(kindOf(*channel), c.kind) << c.address << (c.forcePyodide ? " (forced)" : "");
  }
}

TEST(InertChannel, ConnectsAtOnceAndCarriesNothing) {
  // Capturing the debug sink before the channel exists lets the final check show the channel
  // printed nothing.
  DebugLines debug;
  ChannelProbe probe;
  auto channel =
      TundelBackendChannel::create("tcp://127.0.0.1:1", true, probe.disconnectHandler(), probe.packetHandler());
  EXPECT_EQ(connectError(channel->connect()), "");
  channel->send(typed(0, "ignored"));
  channel->disconnect();
  // The inert channel still reports a reconnect interval, 10 ms.
  EXPECT_EQ(channel->defaultReconnectIntervalMs(), 10);
  EXPECT_TRUE(probe.packets.empty());
  EXPECT_EQ(probe.disconnects, 0);
  EXPECT_TRUE(debug.lines().empty());
}

}  // namespace
}  // namespace tundel
