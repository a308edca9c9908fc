/*
 * Tests FrameReader, which rebuilds packets from a byte stream of 4-byte length-prefixed frames. A
 * test appends bytes, then calls next until it stops returning Status::packet. needMore means the
 * bytes so far hold no further whole frame. tooLarge means a declared length is above the reader's
 * maximum, and the reader keeps returning it. The helpers cut a stream built with framed() into
 * chunks and collect what comes out, so each test can compare the result with the packets it
 * framed.
 */
#include "tundel/transport/frame_reader.h"

#include "channel_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace tundel {
namespace {

using transport_test::framed;
using Status = FrameReader::Status;

// Feeds the chunks one by one and collects every packet; fails the test on
// a refused length.
std::vector<QByteArray> readAll(FrameReader& reader, const std::vector<QByteArray>& chunks) {
  // One chunk can hold several frames, so all complete packets are drained after each append
  // before the next chunk goes in.
  std::vector<QByteArray> packets;
  for (const QByteArray& chunk : chunks) {
    reader.append(chunk);
    QByteArray packet;
    Status status;
    while ((status = reader.next(packet)) == Status::packet) packets.push_back(packet);
    // Any status other than needMore, such as tooLarge, fails the test, but the remaining chunks
    // are still fed.
    EXPECT_EQ(status, Status::needMore);
  }
  return packets;
}

// The last chunk may be shorter: 10 bytes cut every 3 give 3, 3, 3 and 1. An empty input gives no
// chunks, and size must be positive or the loop never ends.
std::vector<QByteArray> splitEvery(const QByteArray& bytes, qsizetype size) {
  std::vector<QByteArray> chunks;
  for (qsizetype at = 0; at < bytes.size(); at += size) chunks.push_back(bytes.mid(at, size));
  return chunks;
}

// The cases are an embedded zero byte, an empty packet (a bare prefix), 300 bytes so the length
// needs two prefix bytes, and a single byte.
const std::vector<QByteArray> kPackets = {
    QByteArray("\x00hello", 6),
    QByteArray(),
    QByteArray(300, 'b'),
    QByteArray("\x01", 1),
};

QByteArray streamOf(const std::vector<QByteArray>& packets) {
  QByteArray stream;
  for (const QByteArray& packet : packets) stream += framed(packet);
  return stream;
}

TEST(FrameReader, SamePacketsWhateverTheChunkSize) {
  const QByteArray stream = streamOf(kPackets);
  // Sizes 1 to 7 cut inside prefixes as well as bodies, 64 cuts the 300-byte packet several times,
  // and stream.size() feeds everything at once.
  for (qsizetype size :
       {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5), qsizetype(7), qsizetype(64), stream.size()}) {
    FrameReader reader;
    EXPECT_EQ(readAll(reader, splitEvery(stream, size)), kPackets) << "chunks of " << size;
    // Once the stream is fully read, no bytes of a half-received frame may remain.
    EXPECT_FALSE(reader.hasPartialPacket());
  }
}

TEST(FrameReader, SamePacketsWhereverTheStreamIsCutInThree) {
  const QByteArray stream = streamOf({QByteArray("ab"), QByteArray(), QByteArray("cdef")});
  // The stream is 6 + 4 + 8 = 18 bytes, so the cut pairs with first <= second number 190. They
  // include empty first, middle and last chunks.
  for (qsizetype first = 0; first <= stream.size(); ++first) {
    for (qsizetype second = first; second <= stream.size(); ++second) {
      FrameReader reader;
      const auto packets = readAll(reader, {stream.left(first), stream.mid(first, second - first), stream.mid(second)});
      ASSERT_EQ(packets, (std::vector<QByteArray>{"ab", "", "cdef"})) << "cut at " << first << " and " << second;
    }
  }
}

TEST(FrameReader, TwoPacketsAndPartOfAThirdPrefixThenWaits) {
  FrameReader reader;
  const QByteArray third = framed("xyz");
  // third.left(3) is three of the four prefix bytes, so the reader has to hold an incomplete
  // prefix.
  const auto first = readAll(reader, {framed("one") + framed("two") + third.left(3)});
  EXPECT_EQ(first, (std::vector<QByteArray>{"one", "two"}));
  EXPECT_TRUE(reader.hasPartialPacket());
  EXPECT_EQ(readAll(reader, {third.mid(3)}), (std::vector<QByteArray>{"xyz"}));
  EXPECT_FALSE(reader.hasPartialPacket());
}

TEST(FrameReader, PrefixSplitInTwoHalvesGivesOnePacket) {
  FrameReader reader;
  const QByteArray frame = framed("body");
  EXPECT_TRUE(readAll(reader, {frame.left(2)}).empty());
  EXPECT_EQ(readAll(reader, {frame.mid(2)}), (std::vector<QByteArray>{"body"}));
}

TEST(FrameReader, LengthIsLittleEndianAndCountsOnlyThePacket) {
  FrameReader reader;
  QByteArray packet(0x0102, 'p');
  // 0x0102 is 258, so the little-endian prefix bytes are 0x02, 0x01, 0, 0. The length covers only
  // the 258 body bytes, not the prefix.
  QByteArray stream = QByteArray("\x02\x01\x00\x00", 4) + packet;
  EXPECT_EQ(FrameReader::lengthPrefix(0x0102), stream.left(4));
  EXPECT_EQ(readAll(reader, {stream}), std::vector<QByteArray>{packet});
}

TEST(FrameReader, LengthAboveTheMaximumIsRefusedAndStaysRefused) {
  // A maximum of 16 lets a 16-byte packet through, so the limit is inclusive, and 17 is the first
  // length refused.
  FrameReader reader(16);
  QByteArray packet;
  reader.append(framed(QByteArray(16, 'a')) + FrameReader::lengthPrefix(17) + "more");
  EXPECT_EQ(reader.next(packet), Status::packet);
  EXPECT_EQ(packet.size(), 16);
  EXPECT_EQ(reader.next(packet), Status::tooLarge);
  EXPECT_EQ(reader.pendingLength(), 17u);
  reader.append(framed("ok"));
  // Well-formed frames appended after the refusal stay unread, because the reader does not
  // resynchronise.
  EXPECT_EQ(reader.next(packet), Status::tooLarge);
}

TEST(FrameReader, HugeDeclaredLengthIsRefusedBeforeItsBytesArrive) {
  FrameReader reader;
  QByteArray packet;
  reader.append(QByteArray("\xff\xff\xff\xff", 4) + QByteArray(10, 'x'));
  // The refusal comes from the prefix alone; the 10 bytes that follow are far fewer than the
  // declared length.
  EXPECT_EQ(reader.next(packet), Status::tooLarge);
  EXPECT_EQ(reader.pendingLength(), 0xFFFFFFFFu);
  EXPECT_GE(reader.maxPacketLength(), 256u * 1024 * 1024);
}

TEST(FrameReader, LongPacketAcrossManySmallChunks) {
  FrameReader reader;
  QByteArray big(1 << 20, Qt::Uninitialized);
  // Each byte depends on its position, so a dropped or repeated chunk shows up in the comparison.
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  // 4093 divides neither the 4-byte prefix nor the 1 MiB body, so the cuts fall at shifting
  // offsets.
  const auto packets = readAll(reader, splitEvery(framed(big) + framed("tail"), 4093));
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0], big);
  EXPECT_EQ(packets[1], "tail");
}

}  // namespace
}  // namespace tundel
