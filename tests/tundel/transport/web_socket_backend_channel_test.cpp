#include "tundel/transport/web_socket_backend_channel.h"

#include "channel_test_support.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace tundel {
namespace {

using namespace transport_test;

struct UrlCase {
  const char* page;
  const char* webSocket;
};

TEST(WebSocketUrl, BuiltFromThePageUrl) {
  const UrlCase cases[] = {
      {"http://host:9000/app/", "ws://host:9000/app/ws"},
      {"https://host/", "wss://host/ws"},
      {"http://host:9000", "ws://host:9000/ws"},
      {"http://host/a/b", "ws://host/a/b/ws"},
      {"http://host//", "ws://host/ws"},           // one slash off each end leaves nothing
      {"http://host/app//", "ws://host/app//ws"},  // only one trailing slash goes
      {"https://user:secret@host:8443/x?q=1#top", "wss://host:8443/x/ws"},
      {"http://[::1]:8550/", "ws://[::1]:8550/ws"},
      {"HTTPS://Example.COM/App", "wss://example.com/App/ws"},
      {"http://host/a%20b/", "ws://host/a%20b/ws"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(webSocketUrlForPage(QUrl(c.page)).toString(QUrl::FullyEncoded).toStdString(), c.webSocket) << c.page;
  }
}

// A web-socket peer serving /app/ws on loopback.
struct WebSocketPeer {
  explicit WebSocketPeer(const char* mode) : peer("web_socket_peer.py", {"127.0.0.1", "/app/ws", mode}) {
    ready = peer.waitReady();
  }
  QString pageUrl(const char* path = "/app/") const {
    return QString("http://127.0.0.1:%1%2").arg(peer.port()).arg(path);
  }
  PythonPeer peer;
  bool ready = false;
};

TEST(WebSocketChannel, PacketsTravelAsBinaryMessages) {
  WebSocketPeer server("echo");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  TundelWebSocketBackendChannel channel(server.pageUrl(), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  EXPECT_TRUE(debug.contains(
      QString("Connecting to WebSocket ws://127.0.0.1:%1/app/ws...").arg(server.peer.port()).toStdString()));
  EXPECT_TRUE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 500);

  const std::vector<QByteArray> sent = {typed(0, "one"), QByteArray(), QByteArray(200 * 1024, 'z')};
  for (const QByteArray& packet : sent) channel.send(packet);
  ASSERT_TRUE(spinUntil([&] { return probe.packets.size() >= sent.size(); }));
  EXPECT_EQ(probe.packets, sent);

  channel.disconnect();
  EXPECT_TRUE(server.peer.waitForLine("CLIENT_CLOSED"));
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(WebSocketChannel, TextMessagesAreDroppedWithANotice) {
  WebSocketPeer server("text");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  TundelWebSocketBackendChannel channel(server.pageUrl(), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  channel.send(typed(0, "after"));
  ASSERT_TRUE(spinUntil([&] { return !probe.packets.empty(); }));
  EXPECT_EQ(probe.packets, std::vector<QByteArray>{typed(0, "after")});
  EXPECT_TRUE(debug.contains("Unexpected WebSocket message type: String"));
}

TEST(WebSocketChannel, ReplyFromTheFirstPacketCallbackIsSent) {
  // The greeting can come in the same read as the end of the handshake.
  WebSocketPeer server("greet");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();

  std::vector<QByteArray> packets;
  std::unique_ptr<TundelWebSocketBackendChannel> channel;
  channel = std::make_unique<TundelWebSocketBackendChannel>(
      server.pageUrl(), [] {},
      [&](const QByteArray& packet) {
        packets.push_back(packet);
        if (packets.size() == 1) channel->send(typed(0, "reply"));
      });
  ASSERT_EQ(connectError(channel->connect()), "");
  ASSERT_TRUE(spinUntil([&] { return packets.size() == 2; }));
  EXPECT_EQ(packets, (std::vector<QByteArray>{typed(0, "g"), typed(0, "reply")}));
}

TEST(WebSocketChannel, DroppingTheChannelInsidePacketCallbackStopsDelivery) {
  WebSocketPeer server("echo");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();

  std::vector<QByteArray> packets;
  std::unique_ptr<TundelWebSocketBackendChannel> channel;
  channel = std::make_unique<TundelWebSocketBackendChannel>(
      server.pageUrl(), [] { ADD_FAILURE() << "no disconnect after the channel is gone"; },
      [&](const QByteArray& packet) {
        packets.push_back(packet);
        channel.reset();
      });
  ASSERT_EQ(connectError(channel->connect()), "");
  for (const char* packet : {"a", "b", "c"}) channel->send(packet);
  ASSERT_TRUE(spinUntil([&] { return !channel; }));
  EXPECT_TRUE(server.peer.waitForLine("CLIENT_CLOSED"));
  EXPECT_EQ(packets, std::vector<QByteArray>{"a"});
}

TEST(WebSocketChannel, PeerCloseEndsTheStreamOnce) {
  WebSocketPeer server("close");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  TundelWebSocketBackendChannel channel(server.pageUrl("/app"), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  ASSERT_TRUE(spinUntil([&] { return probe.disconnects > 0; }));
  spinFor(100);
  EXPECT_EQ(probe.packets, std::vector<QByteArray>{typed(0, "hi")});
  EXPECT_EQ(probe.disconnects, 1);
  EXPECT_TRUE(debug.contains("WebSocket stream closed"));
}

TEST(WebSocketChannel, OversizedMessageEndsTheStream) {
  WebSocketPeer server("oversize");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();

  ChannelProbe probe;
  TundelWebSocketBackendChannel channel(server.pageUrl(), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  ASSERT_TRUE(spinUntil([&] { return probe.disconnects > 0; }));
  EXPECT_TRUE(probe.packets.empty());
  EXPECT_EQ(probe.disconnects, 1);
}

TEST(WebSocketChannel, FailedHandshakeFailsConnect) {
  WebSocketPeer server("echo");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();
  ChannelProbe probe;
  TundelWebSocketBackendChannel channel(server.pageUrl("/elsewhere/"), probe.disconnectHandler(),
                                        probe.packetHandler());
  const std::string error = connectError(channel.connect());
  EXPECT_TRUE(error.starts_with("WebSocket connect error: ")) << error;
  EXPECT_GT(error.size(), std::string("WebSocket connect error: ").size());
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(WebSocketChannel, RefusedConnectionFailsConnect) {
  QTcpServer probeServer;
  ASSERT_TRUE(probeServer.listen(QHostAddress::LocalHost));
  const quint16 port = probeServer.serverPort();
  probeServer.close();

  ChannelProbe probe;
  TundelWebSocketBackendChannel channel(QString("http://127.0.0.1:%1/").arg(port), probe.disconnectHandler(),
                                        probe.packetHandler());
  EXPECT_EQ(connectError(channel.connect()), "WebSocket connect error: Connection refused");
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(WebSocketChannel, UnresolvableHostFailsConnect) {
  ChannelProbe probe;
  TundelWebSocketBackendChannel channel("https://no-such-host.invalid/app", probe.disconnectHandler(),
                                        probe.packetHandler());
  EXPECT_EQ(channel.url().toString().toStdString(), "wss://no-such-host.invalid/app/ws");
  EXPECT_EQ(connectError(channel.connect()), "WebSocket connect error: Cannot resolve host: no-such-host.invalid");
  EXPECT_FALSE(channel.isLocalConnection());
}

TEST(WebSocketChannel, DestroyedWhileConnectingFailsTheConnect) {
  WebSocketPeer server("echo");
  ASSERT_TRUE(server.ready) << server.peer.transcript().toStdString();
  ChannelProbe probe;
  auto channel = std::make_unique<TundelWebSocketBackendChannel>(server.pageUrl(), probe.disconnectHandler(),
                                                                 probe.packetHandler());
  QCoro::Task<> connecting = channel->connect();
  channel.reset();
  EXPECT_EQ(connectError(std::move(connecting)), "WebSocket connect error: Channel is closed");
}

}  // namespace
}  // namespace tundel
