// Raw image frames over a data channel: applied, acknowledged, kept while
// hidden, and released once replaced.
#include "tests/tundel/widgets/control_harness.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/raw_image_control.h"
#include "ui/framework/stateful_element.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace tundel::test {
namespace {

using Events = std::vector<RecordingSession::Event>;

// FakeChannel keeps the one frame handler the control registers and records every frame the
// control sends, so acks() can count replies. send reports failure once close() has run. The id 7
// is what the open event reports.
class FakeChannel final : public DataChannel {
 public:
  uint32_t id() const override { return 7; }
  // Only the frame handler is kept and the closed handler is dropped. The listener id is always 1,
  // and a second listen replaces the first handler.
  DataChannelListenerId listen(FrameHandler onFrame, ClosedHandler) override {
    handler = std::move(onFrame);
    return 1;
  }
  // Clearing the handler lets DisposalClosesTheChannel check that the control stopped listening.
  void cancel(DataChannelListenerId) override { handler = {}; }
  bool send(const QByteArray& frame) override {
    sent.push_back(frame);
    return !closed;
  }
  void close() override { closed = true; }
  bool isClosed() const override { return closed; }
  // Calls the handler synchronously. A frame delivered before listen or after cancel is silently
  // lost.
  void deliver(const QByteArray& frame) {
    if (handler) handler(frame);
  }

  FrameHandler handler;
  std::vector<QByteArray> sent;
  bool closed = false;
};

// Every open() returns the same shared channel, so the test drives exactly the channel the control
// opened.
class FakeFactory final : public DataChannelFactory {
 public:
  std::shared_ptr<DataChannel> open() override { return channel; }
  std::shared_ptr<FakeChannel> channel = std::make_shared<FakeChannel>();
};

// Layout: opcode byte 0x04, then width and height as little-endian 32-bit values, then
// width*height RGBA pixels of 4 bytes each. Example: rawFrame(2, 1, red) is 1 + 8 + 8 = 17 bytes.
// An extraBytes of -1 trims it to 16, and +1 pads one zero byte to 18.
QByteArray rawFrame(quint32 width, quint32 height, QColor color, int extraBytes = 0) {
  QByteArray frame(1, char(0x04));
  char size[8];
  qToLittleEndian(width, size);
  qToLittleEndian(height, size + 4);
  frame.append(size, 8);
  for (quint32 i = 0; i < width * height; ++i) {
    frame.append(char(color.red()));
    frame.append(char(color.green()));
    frame.append(char(color.blue()));
    frame.append(char(color.alpha()));
  }
  // Only one of these two steps has an effect: a negative count chops the tail, and a positive
  // count appends zeros.
  if (extraBytes < 0) frame.chop(-extraBytes);
  frame.append(QByteArray(std::max(extraBytes, 0), '\0'));
  return frame;
}

class RawImageControlTest : public ::testing::Test {
 protected:
  // The factory must be in the backend before show(), because the control opens its channel while
  // it is being built. on_data_channel_open is set so that the open event gets recorded.
  void SetUp() override {
    h.backend = TundelBackend::create({.extensions = {h.layouts}, .dataChannelFactory = factory});
    h.show(R"({"_c": "RawImage", "_i": 1, "width": 40, "height": 40, "fit": "fill", "on_data_channel_open": true})");
  }
  // Assumes exactly one RawImageView is in the tree and that its element is stateful with a
  // RawImageViewState.
  RawImageViewState& state() {
    auto& element = static_cast<ui::StatefulElement&>(h.host.find(ui::Finder::byType<RawImageView>()));
    return static_cast<RawImageViewState&>(element.state());
  }
  FakeChannel& channel() { return *factory->channel; }
  // An acknowledgement is a single 0xFF byte. Any other frame the control sends is not counted.
  size_t acks() const {
    return size_t(std::count(factory->channel->sent.begin(), factory->channel->sent.end(), QByteArray(1, char(0xFF))));
  }

  ControlHarness h{{}, {100, 100}};
  std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();
};

TEST_F(RawImageControlTest, OpensTheChannelAndShowsEachFrame) {
  // channel_id 7 comes from FakeChannel::id().
  EXPECT_EQ(h.session.events, (Events{{1, "data_channel_open", "{channel_name: frames, channel_id: 7}"}}));
  channel().deliver(rawFrame(2, 1, Qt::red));
  // The pump is needed before rendering; without it the delivered frame has not yet reached the
  // picture.
  h.host.pump();
  // A 2 x 1 frame stretched by "fit": "fill" over the 40 x 40 box makes its centre (20, 20) red.
  EXPECT_EQ(h.host.pixelAt({20, 20}, h.host.render(Qt::white)), QColor(Qt::red));
  EXPECT_EQ(acks(), 1u);

  // 15 and 17 bytes of pixels for 2 x 1: logged, the picture stays, still acknowledged.
  channel().deliver(rawFrame(2, 1, Qt::blue, -1));
  // Together with the line above, these frames are one byte short and one byte long for a 2 x 1
  // image.
  channel().deliver(rawFrame(2, 1, Qt::blue, 1));
  channel().deliver(QByteArray("\x09zz", 3));  // unknown opcode
  channel().deliver(QByteArray());             // ignored, not acknowledged
  h.host.pump();
  EXPECT_EQ(h.host.pixelAt({20, 20}, h.host.render(Qt::white)), QColor(Qt::red));
  // Four acknowledgements: the red frame, the two wrongly sized blue frames and the unknown
  // opcode. The empty frame adds none.
  EXPECT_EQ(acks(), 4u);

  // A lone 0x03 opcode clears the picture.
  channel().deliver(QByteArray(1, char(0x03)));
  h.host.pump();
  EXPECT_TRUE(state().picture().isNull());
}

TEST_F(RawImageControlTest, WhileHiddenOnlyTheLatestFrameIsKept) {
  // Feeding the visibility observer directly simulates the app being hidden, with no real window
  // change.
  state().visibility()->applicationStateChanged(Qt::ApplicationHidden);
  channel().deliver(rawFrame(1, 1, Qt::red));
  channel().deliver(rawFrame(1, 1, Qt::green));
  channel().deliver(rawFrame(1, 1, Qt::blue));
  // Each frame is still acknowledged as it arrives, but none is applied while hidden.
  EXPECT_EQ(acks(), 3u);
  EXPECT_TRUE(state().picture().isNull());
  state().visibility()->applicationStateChanged(Qt::ApplicationActive);
  h.host.pump();
  EXPECT_EQ(h.host.pixelAt({20, 20}, h.host.render(Qt::white)), QColor(Qt::blue));
  // Becoming visible applies the kept frame without sending another acknowledgement.
  EXPECT_EQ(acks(), 3u);
}

TEST_F(RawImageControlTest, ReplacedFramesAreReleased) {
  // 64 * 64 * 4 = 16384 bytes for one RGBA frame.
  const qsizetype frameBytes = 64 * 64 * 4;
  for (int i = 0; i < 50; ++i) {
    // The red channel changes with i, so every frame is a new picture.
    channel().deliver(rawFrame(64, 64, QColor(i, 0, 0)));
    // Before the pump the control may hold the current frame plus the pending one, but never more.
    EXPECT_LE(state().heldBytes(), 2 * frameBytes) << i;
    h.host.pump();
    // After the pump the replaced frame has been freed and only the shown one remains.
    EXPECT_EQ(state().heldBytes(), frameBytes) << i;
  }
}

TEST_F(RawImageControlTest, DisposalClosesTheChannel) {
  // Pumping a different root widget disposes the RawImage control.
  h.host.pumpWidget(ui::make<ui::SizedBox>({}));
  EXPECT_TRUE(channel().closed);
  EXPECT_FALSE(channel().handler);
}

}  // namespace
}  // namespace tundel::test
