// Data-channel frames between the session and the Python test backend, in
// both directions.
#include "backend_session_fixture.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

using transport_test::spinUntil;

class TundelBackendDataChannels : public RunningSession {};

TEST_F(TundelBackendDataChannels, FramesTravelBothWays) {
  std::shared_ptr<DataChannel> first = session->openDataChannel();
  std::shared_ptr<DataChannel> second = session->openDataChannel();
  // Channels are numbered from 1, in the order they were opened.
  EXPECT_EQ(first->id(), 1u);
  EXPECT_EQ(second->id(), 2u);
  std::vector<QByteArray> onFirst, onSecond;
  first->listen([&](const QByteArray& frame) { onFirst.push_back(frame); });
  second->listen([&](const QByteArray& frame) { onSecond.push_back(frame); });

  // Client to backend.
  EXPECT_TRUE(second->send("to backend"));
  const Value frame = backend.ok("expect_frame", R"({"channel_id": 2})");
  // The backend reports a frame's payload as the hex of its bytes under "$bytes".
  EXPECT_EQ(frame["payload"]["$bytes"].toString(), QByteArray("to backend").toHex().toStdString());

  // Backend to client: by id, an empty one, and one for nobody.
  backend.ok("send_frame", R"({"channel_id": 1, "payload": {"$bytes": "6869"}})");
  backend.ok("send_frame", R"({"channel_id": 9, "payload": {"$bytes": "ff"}})");
  backend.ok("send_frame", R"({"channel_id": 1, "payload": {"$bytes": ""}})");
  backend.ok("send_frame", R"({"channel_id": 2, "payload": {"$bytes": "0001"}})");
  ASSERT_TRUE(spinUntil([&] { return onSecond.size() == 1; }));
  EXPECT_EQ(onFirst, (std::vector<QByteArray>{"hi", ""}));
  EXPECT_EQ(onSecond, (std::vector<QByteArray>{QByteArray("\x00\x01", 2)}));
}

TEST_F(TundelBackendDataChannels, ClosedChannelsRefuseAndIgnore) {
  std::shared_ptr<DataChannel> channel = session->openDataChannel();
  int frames = 0;
  int closed = 0;
  // The second callback runs when the channel closes.
  channel->listen([&](const QByteArray&) { ++frames; }, [&] { ++closed; });
  channel->close();
  // A second close does not call it again.
  channel->close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(channel->send("late"));
  EXPECT_EQ(session->dataChannelCount(), 0u);
  // A later channel gets a new id; frames for the closed one go nowhere.
  EXPECT_EQ(session->openDataChannel()->id(), 2u);
  backend.ok("send_frame", R"({"channel_id": 1, "payload": {"$bytes": "01"}})");
  // This property is set after the frame for channel 1 and awaited, so by the time it arrives that
  // frame has had its turn and reached no listener.
  backend.ok("set_property", R"({"control_id": 11, "key": "value", "value": "after"})");
  ASSERT_TRUE(spinUntil([&] { return control(11)->getString("value") == "after"; }));
  EXPECT_EQ(frames, 0);
  // Nothing the client sent reached the backend within 0.2 s, so the refused "late" frame was
  // never sent.
  EXPECT_FALSE(backend.call("expect_frame", R"({"timeout": 0.2})").ok);
}

TEST_F(TundelBackendDataChannels, FramesBypassTheRegistrationQueue) {
  // Reconnecting: loading again, messages queue, frames do not.
  backend.ok("stop");
  // Once the backend stops, the session is loading again and reconnects; the backend then accepts
  // it and waits for its registration.
  ASSERT_TRUE(spinUntil([&] { return session->isLoading(); }));
  backend.ok("start");
  backend.ok("accept");
  backend.ok("expect_register");
  std::shared_ptr<DataChannel> channel = session->openDataChannel();
  // While it registers, this event waits in the queue, but the frame sent after it goes out at
  // once.
  session->triggerControlEventById(11, "click");
  EXPECT_TRUE(channel->send("now"));
  backend.ok("expect_frame", R"({"channel_id": 1})");
  // The queued click has not arrived within 0.2 s.
  EXPECT_FALSE(backend.call("expect_event", R"({"timeout": 0.2})").ok);
}

}  // namespace
}  // namespace tundel::backend_test
