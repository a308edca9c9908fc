#include "tundel/transport/socket_backend_channel.h"

#include "channel_test_support.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <optional>

namespace tundel {
namespace {

using namespace transport_test;

enum class Transport { tcp, unixSocket };

// A socket peer on loopback or on a Unix-domain socket in a temporary
// directory, and the channel address that reaches it.
class SocketPeerFixture {
 public:
  // dir_ is declared before peer_, so the temporary directory exists before the socket path is
  // taken. Members are destroyed in reverse, so the peer goes before the directory is removed.
  SocketPeerFixture(Transport transport, const QStringList& modeArgs) {
    QStringList args;
    if (transport == Transport::tcp) {
      args << "--tcp"
           << "127.0.0.1";
    } else {
      socketPath_ = dir_.filePath("peer.sock");
      args << "--unix" << socketPath_;
    }
    peer_ = std::make_unique<PythonPeer>("socket_peer.py", args + modeArgs);
    // If the peer never becomes ready, ready_ stays false and the tests print its transcript.
    ready_ = peer_->waitReady();
    // The TCP port is known only once the peer is ready, so the address is built last.
    address_ = transport == Transport::tcp ? QString("tcp://127.0.0.1:%1").arg(peer_->port()) : socketPath_;
  }

  bool ready() const { return ready_; }
  const QString& address() const { return address_; }
  PythonPeer& peer() { return *peer_; }

 private:
  QTemporaryDir dir_;
  QString socketPath_;
  std::unique_ptr<PythonPeer> peer_;
  QString address_;
  bool ready_ = false;
};

struct EchoCase {
  Transport transport;
  // The sizes are comma-separated and passed to the peer after --chunks.
  const char* chunks;  // how the peer cuts its replies
};

class SocketChannelEcho : public ::testing::TestWithParam<EchoCase> {};

TEST_P(SocketChannelEcho, PacketsComeBackWholeAndInOrder) {
  const EchoCase c = GetParam();
  SocketPeerFixture fixture(c.transport, {"echo", "--chunks", c.chunks});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  TundelSocketBackendChannel channel(fixture.address(), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  EXPECT_TRUE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 200);
  EXPECT_TRUE(debug.contains("Connecting to Socket " + fixture.address().toStdString() + "..."));
  if (c.transport == Transport::tcp) {
    EXPECT_EQ(debug.startingWith("Connected to: "), "Connected to: " + fixture.address().mid(6).toStdString());
  } else {
    EXPECT_TRUE(debug.contains("Connected to: " + fixture.address().toStdString()));
  }

  QByteArray big(100 * 1024, Qt::Uninitialized);
  // The pattern repeats every 251 bytes, a period that is not a power of two, so a dropped or
  // doubled chunk changes the content.
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
  // The empty packet checks that a zero-length frame round-trips as a packet of its own.
  const std::vector<QByteArray> sent = {typed(0, "first"), QByteArray(), big, QByteArray("\x01\x02", 2)};
  for (const QByteArray& packet : sent) channel.send(packet);

  // Waiting for at least as many packets as were sent lets extra packets show up in the comparison
  // that follows.
  ASSERT_TRUE(spinUntil([&] { return probe.packets.size() >= sent.size(); }))
      << "got " << probe.packets.size() << " packets\n"
      << fixture.peer().transcript().toStdString();
  EXPECT_EQ(probe.packets, sent);
  EXPECT_EQ(probe.disconnects, 0);

  channel.disconnect();
  // CLIENT_CLOSED is the peer's transcript line showing that it saw the socket close.
  EXPECT_TRUE(fixture.peer().waitForLine("CLIENT_CLOSED"));
  EXPECT_EQ(probe.disconnects, 0);  // our own disconnect is not reported
}

std::string echoCaseName(const ::testing::TestParamInfo<EchoCase>& info) {
  std::string name =
      std::string(info.param.transport == Transport::tcp ? "Tcp" : "Unix") + "Pieces" + info.param.chunks;
  // "3,1,2,7" becomes TcpPieces3_1_2_7, because commas cannot appear in a test name.
  std::replace(name.begin(), name.end(), ',', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Chunkings, SocketChannelEcho,
                         ::testing::Values(EchoCase{Transport::tcp, "65536"}, EchoCase{Transport::tcp, "1"},
                                           EchoCase{Transport::tcp, "3,1,2,7"},
                                           EchoCase{Transport::unixSocket, "65536"},
                                           EchoCase{Transport::unixSocket, "2,5,1"}),
                         echoCaseName);

class SocketChannelPeer : public ::testing::TestWithParam<Transport> {};

TEST_P(SocketChannelPeer, PeerClosingMidPacketDeliversWholePacketsThenDisconnectsOnce) {
  // left(7) keeps the 4-byte prefix and 3 body bytes of the second frame. The peer sends the
  // stream in 3-byte chunks and then closes.
  const QByteArray stream = framed(typed(0, "whole")) + framed(typed(0, "never complete")).left(7);
  SocketPeerFixture fixture(GetParam(), {"script", "--chunks", "3", "--hex", QString::fromLatin1(stream.toHex())});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  TundelSocketBackendChannel channel(fixture.address(), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  ASSERT_TRUE(spinUntil([&] { return probe.disconnects > 0; }));
  spinFor(100);  // a second report would come right after the first

  EXPECT_EQ(probe.packets, std::vector<QByteArray>{typed(0, "whole")});
  EXPECT_EQ(probe.disconnects, 1);
  EXPECT_TRUE(debug.contains("Server disconnected."));
}

TEST_P(SocketChannelPeer, OversizedLengthClosesTheConnectionWithAnError) {
  // The four 0xff bytes declare 4294967295, above the 268435456-byte default maximum. --hold keeps
  // the peer open, so the close has to come from the channel.
  const QByteArray stream = QByteArray("\xff\xff\xff\xff", 4) + QByteArray(16, 'x');
  SocketPeerFixture fixture(GetParam(), {"script", "--hold", "--hex", QString::fromLatin1(stream.toHex())});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  TundelSocketBackendChannel channel(fixture.address(), probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  ASSERT_TRUE(spinUntil([&] { return probe.disconnects > 0; }));

  EXPECT_TRUE(probe.packets.empty());
  EXPECT_EQ(probe.disconnects, 1);
  EXPECT_EQ(debug.startingWith("Error: "), "Error: Packet length 4294967295 exceeds the maximum of 268435456 bytes");
  EXPECT_TRUE(fixture.peer().waitForLine("CLIENT_CLOSED"));
}

TEST_P(SocketChannelPeer, DroppingTheChannelInsidePacketCallbackStopsDelivery) {
  // All three frames come in one stream, so b and c are already buffered when the callback drops
  // the channel.
  const QByteArray stream = framed("a") + framed("b") + framed("c");
  SocketPeerFixture fixture(GetParam(), {"script", "--hold", "--hex", QString::fromLatin1(stream.toHex())});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();

  std::vector<QByteArray> packets;
  std::unique_ptr<TundelSocketBackendChannel> channel;
  channel = std::make_unique<TundelSocketBackendChannel>(
      fixture.address(), [] { ADD_FAILURE() << "no disconnect after the channel is gone"; },
      [&](const QByteArray& packet) {
        packets.push_back(packet);
        channel.reset();  // the session drops the channel from inside a callback
      });
  ASSERT_EQ(connectError(channel->connect()), "");
  ASSERT_TRUE(spinUntil([&] { return !channel; }));
  EXPECT_TRUE(fixture.peer().waitForLine("CLIENT_CLOSED"));
  EXPECT_EQ(packets, std::vector<QByteArray>{"a"});
}

TEST_P(SocketChannelPeer, ReplyFromTheFirstPacketCallbackIsSent) {
  // The greeting arrives with the connection, so it is handed over while
  // connect is finishing; a reply sent from there must not be lost.
  SocketPeerFixture fixture(GetParam(), {"echo", "--greet", "0067"});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();

  std::vector<QByteArray> packets;
  std::unique_ptr<TundelSocketBackendChannel> channel;
  channel = std::make_unique<TundelSocketBackendChannel>(
      fixture.address(), [] {},
      [&](const QByteArray& packet) {
        packets.push_back(packet);
        // The echo peer sends the reply back, which makes it the second packet.
        if (packets.size() == 1) channel->send(typed(0, "reply"));
      });
  ASSERT_EQ(connectError(channel->connect()), "");
  ASSERT_TRUE(spinUntil([&] { return packets.size() == 2; })) << fixture.peer().transcript().toStdString();
  EXPECT_EQ(packets, (std::vector<QByteArray>{typed(0, "g"), typed(0, "reply")}));
}

INSTANTIATE_TEST_SUITE_P(Transports, SocketChannelPeer, ::testing::Values(Transport::tcp, Transport::unixSocket),
                         [](const ::testing::TestParamInfo<Transport>& info) {
                           return std::string(info.param == Transport::tcp ? "Tcp" : "Unix");
                         });

TEST(SocketChannel, RefusedTcpConnectionFailsConnectWithoutDisconnect) {
  QTcpServer probeServer;
  ASSERT_TRUE(probeServer.listen(QHostAddress::LocalHost));
  const quint16 port = probeServer.serverPort();
  // Closing the listener frees a port on which nothing listens, so the connect is refused right
  // away.
  probeServer.close();  // nothing listens there now

  ChannelProbe probe;
  TundelSocketBackendChannel channel(QString("tcp://127.0.0.1:%1").arg(port), probe.disconnectHandler(),
                                     probe.packetHandler());
  EXPECT_EQ(connectError(channel.connect()), "Connection refused");
  EXPECT_TRUE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 200);
  // A failed connect throws from connect and is not reported as a disconnect.
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(SocketChannel, PublicHostIsRemote) {
  ChannelProbe probe;
  // A public host makes the channel remote, with a reconnect delay of 500 ms rather than 200 ms.
  TundelSocketBackendChannel channel("tcp://192.0.2.1:9", probe.disconnectHandler(), probe.packetHandler());
  QCoro::Task<> connecting = channel.connect();  // classifies the host, then starts connecting
  channel.disconnect();                          // no need to wait for a host that may never answer
  EXPECT_EQ(connectError(std::move(connecting)), "Channel is closed");
  EXPECT_FALSE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 500);
}

TEST(SocketChannel, HostNameOfThisMachineIsLocal) {
  SocketPeerFixture fixture(Transport::tcp, {"echo"});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();
  ChannelProbe probe;
  // The host is the name localhost, so it has to be resolved before it can be classed as local.
  TundelSocketBackendChannel channel(QString("tcp://localhost:%1").arg(fixture.peer().port()),
                                     probe.disconnectHandler(), probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  EXPECT_TRUE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 200);
}

TEST(SocketChannel, UnresolvableHostIsTreatedAsRemote) {
  ChannelProbe probe;
  TundelSocketBackendChannel channel("tcp://no-such-host.invalid:9000", probe.disconnectHandler(),
                                     probe.packetHandler());
  // A failed lookup fails the connect with the host's name, and the channel then counts as remote.
  EXPECT_EQ(connectError(channel.connect()), "Cannot resolve host: no-such-host.invalid");
  EXPECT_FALSE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 500);
}

TEST(SocketChannel, AddressWithoutPortFails) {
  ChannelProbe probe;
  TundelSocketBackendChannel channel("tcp://127.0.0.1", probe.disconnectHandler(), probe.packetHandler());
  EXPECT_EQ(connectError(channel.connect()), "Invalid socket address: tcp://127.0.0.1");
}

TEST(SocketChannel, MissingUnixSocketFailsConnect) {
  QTemporaryDir dir;
  ChannelProbe probe;
  TundelSocketBackendChannel channel(dir.filePath("absent.sock"), probe.disconnectHandler(), probe.packetHandler());
  // The OS decides the text, so only that there is an error is checked.
  EXPECT_NE(connectError(channel.connect()), "");
  EXPECT_TRUE(channel.isLocalConnection());
  EXPECT_EQ(channel.defaultReconnectIntervalMs(), 200);
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(SocketChannel, RelativeUnixSocketPathIsTakenFromTheWorkingDirectory) {
  SocketPeerFixture fixture(Transport::unixSocket, {"echo"});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(fixture.address()).path()));

  ChannelProbe probe;
  TundelSocketBackendChannel channel("peer.sock", probe.disconnectHandler(), probe.packetHandler());
  const std::string error = connectError(channel.connect());
  // The directory is restored before the ASSERT, which would otherwise return early and leave it
  // changed for later tests.
  QDir::setCurrent(previous);
  ASSERT_EQ(error, "");
  channel.send(typed(0, "ping"));
  EXPECT_TRUE(spinUntil([&] { return probe.packets.size() == 1; }));
}

TEST(SocketChannel, Ipv6Loopback) {
  auto peer = std::make_unique<PythonPeer>("socket_peer.py", QStringList{"--tcp", "::1", "echo"});
  // The skip covers machines where the peer cannot bind to IPv6 loopback.
  if (!peer->waitReady()) GTEST_SKIP() << "no IPv6 loopback here: " << peer->transcript().toStdString();

  DebugLines debug;
  ChannelProbe probe;
  // IPv6 hosts are written in brackets, but the log shows ::1:port without them.
  TundelSocketBackendChannel channel(QString("tcp://[::1]:%1").arg(peer->port()), probe.disconnectHandler(),
                                     probe.packetHandler());
  ASSERT_EQ(connectError(channel.connect()), "");
  EXPECT_TRUE(channel.isLocalConnection());
  EXPECT_EQ(debug.startingWith("Connected to: "), "Connected to: ::1:" + std::to_string(peer->port()));
  channel.send(typed(0, "v6"));
  ASSERT_TRUE(spinUntil([&] { return probe.packets.size() == 1; }));
  EXPECT_EQ(probe.packets[0], typed(0, "v6"));
}

TEST(SocketChannel, DisconnectWhileConnectingFailsTheConnect) {
  SocketPeerFixture fixture(Transport::tcp, {"echo"});
  ASSERT_TRUE(fixture.ready()) << fixture.peer().transcript().toStdString();
  ChannelProbe probe;
  auto channel =
      std::make_unique<TundelSocketBackendChannel>(fixture.address(), probe.disconnectHandler(), probe.packetHandler());
  QCoro::Task<> connecting = channel->connect();
  // Destroying the channel while connect is pending fails that connect, and no disconnect is
  // reported.
  channel.reset();  // gone before the connection is up
  EXPECT_EQ(connectError(std::move(connecting)), "Channel is closed");
  EXPECT_EQ(probe.disconnects, 0);
}

TEST(SocketChannel, SendBeforeConnectIsDropped) {
  ChannelProbe probe;
  // Nothing listens on port 1. Connect is never called, so send has no socket to write to, and two
  // disconnects report nothing.
  TundelSocketBackendChannel channel("tcp://127.0.0.1:1", probe.disconnectHandler(), probe.packetHandler());
  channel.send(typed(0, "early"));  // no socket yet: nothing to write to, nothing breaks
  channel.disconnect();
  channel.disconnect();
  EXPECT_EQ(probe.disconnects, 0);
}

}  // namespace
}  // namespace tundel
