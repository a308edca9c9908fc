// Multiplexed data channels against a recording host: ids, frame bytes,
// closing, and delivery to listeners.
#include "tundel/transport/data_channel_muxed.h"

#include <gtest/gtest.h>

#include <map>

namespace tundel {
namespace {

// Stands in for the session a channel talks to: `table` mirrors which ids are registered and
// `sent` keeps every raw packet in order.
class RecordingHost final : public DataChannelHost {
 public:
  void registerDataChannel(uint32_t id, std::weak_ptr<ProtocolMuxedDataChannel> channel) override {
    table[id] = std::move(channel);
  }
  void unregisterDataChannel(uint32_t id) override { table.erase(id); }
  void sendRawPacket(const QByteArray& packet) override { sent.push_back(packet); }

  std::map<uint32_t, std::weak_ptr<ProtocolMuxedDataChannel>> table;
  std::vector<QByteArray> sent;
};

// The factory numbers channels from 1, one per open; closing the first drops it from the table,
// yet the next id is 3, not 1.
TEST(ProtocolMuxedDataChannel, IdsCountUpAndAreNeverReused) {
  auto host = std::make_shared<RecordingHost>();
  ProtocolMuxedDataChannelFactory factory(host);
  auto first = factory.open();
  auto second = factory.open();
  EXPECT_EQ(first->id(), 1u);
  EXPECT_EQ(second->id(), 2u);
  first->close();
  EXPECT_EQ(factory.open()->id(), 3u);
  EXPECT_EQ(host->table.count(1), 0u);
  EXPECT_EQ(host->table.count(2), 1u);
}

// A frame is type byte 0x01, the channel id as four little-endian bytes, then the payload: id 7
// with no payload gives 01 07000000, and id 0x01020304 with "ab" gives 01 04030201 6162.
TEST(ProtocolMuxedDataChannel, FramesAreTypeOneWithALittleEndianId) {
  auto host = std::make_shared<RecordingHost>();
  auto channel = ProtocolMuxedDataChannel::create(host, 7);
  EXPECT_TRUE(channel->send(QByteArray()));
  auto big = ProtocolMuxedDataChannel::create(host, 0x01020304);
  EXPECT_TRUE(big->send("ab"));
  ASSERT_EQ(host->sent.size(), 2u);
  EXPECT_EQ(host->sent[0].toHex(), "0107000000");
  EXPECT_EQ(host->sent[1].toHex(), "01040302016162");
}

// After close, deliveries are dropped, send returns false without reaching the host, a second
// close fires no second callback, and the id is unregistered.
TEST(ProtocolMuxedDataChannel, ClosedChannelRefusesToSendAndIgnoresFrames) {
  auto host = std::make_shared<RecordingHost>();
  auto channel = ProtocolMuxedDataChannel::create(host, 1);
  std::vector<QByteArray> frames;
  int closed = 0;
  channel->listen([&](const QByteArray& f) { frames.push_back(f); }, [&] { ++closed; });
  channel->deliver("one");
  channel->close();
  channel->close();
  channel->deliver("two");
  EXPECT_FALSE(channel->send("three"));
  EXPECT_TRUE(host->sent.empty());
  EXPECT_EQ(frames, (std::vector<QByteArray>{"one"}));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(host->table.empty());
  // A late subscriber only hears that the channel is done.
  int lateClosed = 0;
  // Listening on a closed channel calls only the close callback, at once.
  channel->listen([&](const QByteArray&) { FAIL(); }, [&] { ++lateClosed; });
  EXPECT_EQ(lateClosed, 1);
}

// The first listener cancels the second while "a" is being delivered, so the second never hears
// it; the third closes the channel, so "b" reaches nobody.
TEST(ProtocolMuxedDataChannel, ListenersMayCancelOrCloseWhileFramesArrive) {
  auto host = std::make_shared<RecordingHost>();
  auto channel = ProtocolMuxedDataChannel::create(host, 1);
  std::vector<std::string> seen;
  DataChannelListenerId second = 0;
  channel->listen([&](const QByteArray& f) {
    seen.push_back("first " + f.toStdString());
    channel->cancel(second);
  });
  second = channel->listen([&](const QByteArray& f) { seen.push_back("second " + f.toStdString()); });
  channel->listen([&](const QByteArray& f) {
    seen.push_back("third " + f.toStdString());
    channel->close();
  });
  channel->deliver("a");
  channel->deliver("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"first a", "third a"}));
}

TEST(ProtocolMuxedDataChannel, OutlivingItsHostDropsWhatItSends) {
  auto host = std::make_shared<RecordingHost>();
  auto channel = ProtocolMuxedDataChannel::create(host, 1);
  // With the host gone, send still reports true though the packet goes nowhere, and close still
  // marks the channel closed.
  host.reset();
  EXPECT_TRUE(channel->send("nowhere"));
  channel->close();
  EXPECT_TRUE(channel->isClosed());
}

}  // namespace
}  // namespace tundel
