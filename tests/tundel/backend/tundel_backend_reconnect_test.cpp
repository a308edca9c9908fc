// Losing the backend and finding it again: the local fixed interval against
// a restarted backend, doubling for a remote peer, and the reconnect
// time-out. Remote peers and long delays use a clock the test advances.
#include "backend_session_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tundel::backend_test {
namespace {

using transport_test::DebugLines;
using transport_test::spinUntil;

// Counts lines that equal the text exactly, not lines that only begin with it.
size_t countLines(const DebugLines& debug, const std::string& line) {
  return static_cast<size_t>(std::count(debug.lines().begin(), debug.lines().end(), line));
}

// Waits for the next "Reconnect in" line after `seen` of them.
std::string nextReconnectLine(const DebugLines& debug, size_t seen) {
  // Stays empty if spinUntil gives up, so a missing line fails the comparison in the caller
  // instead of hanging.
  std::string found;
  spinUntil([&] {
    size_t n = 0;
    for (const std::string& line : debug.lines()) {
      // n counts "Reconnect in" lines from zero; the line whose index equals seen is the next one,
      // so seen = 2 returns the third such line.
      if (line.starts_with("Reconnect in ") && n++ == seen) {
        found = line;
        return true;
      }
    }
    return false;
  });
  return found;
}

class TundelBackendReconnect : public RunningSession {};

TEST_F(TundelBackendReconnect, LocalPeerIsRetriedAtTheFixedIntervalUntilItIsBack) {
  // The peer stops listening, so each attempt by the local session is refused.
  backend.ok("stop");
  // Refused twice at least, at 200 ms each time.
  ASSERT_TRUE(spinUntil([&] { return countLines(debug, "Reconnect in 200 milliseconds") >= 3; }));
  // While reconnecting, the session is loading and its boot status is not ready.
  EXPECT_TRUE(session->isLoading());
  EXPECT_FALSE(session->bootStatus().value().ready);
  // Every reconnect line so far says 200: a local peer keeps the fixed interval and does not
  // double it.
  for (const std::string& line : debug.lines()) {
    if (line.starts_with("Reconnect in ")) {
      EXPECT_EQ(line, "Reconnect in 200 milliseconds");
    }
  }

  // The peer listens again, accepts the connection and answers the registration; once done, the
  // reconnect delay is back to 0.
  backend.ok("start");
  backend.ok("accept");
  backend.ok("register", R"({"page_patch": {"title": "again"}})");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));
  EXPECT_EQ(session->page()->getString("title"), "again");
  EXPECT_EQ(session->reconnectDelayMs(), 0);
  EXPECT_TRUE(session->bootStatus().value().ready);
}

TEST_F(TundelBackendReconnect, MessagesWhileReconnectingWaitForTheNextRegistration) {
  backend.ok("stop");
  ASSERT_TRUE(spinUntil([&] { return session->isLoading(); }));
  // Sent while disconnected, the click is queued and goes out only after the next registration,
  // still targeting control 11.
  session->triggerControlEventById(11, "click");
  backend.ok("start");
  backend.ok("accept");
  backend.ok("register");
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "click"})")["target"], Value(11));
}

// A peer that is not local, over a port where nothing listens.
TundelBackendOptions remotePeer(const std::shared_ptr<ManualClock>& clock, const std::string& address) {
  // The channel builder wraps the connection in a RemoteLookingChannel, so the session treats the
  // peer as remote; nothing listens on the port, so every attempt fails.
  TundelBackendOptions options;
  options.clock = clock;
  options.channelBuilder = [address](DisconnectHandler onDisconnect, PacketHandler onPacket) {
    return std::make_unique<RemoteLookingChannel>(QString::fromStdString(address), std::move(onDisconnect),
                                                  std::move(onPacket));
  };
  return options;
}

TEST(TundelBackendBackOff, RemotePeerDelaysDouble) {
  DebugLines debug;
  auto clock = std::make_shared<ManualClock>();
  const std::string address = "tcp://127.0.0.1:" + std::to_string(unusedPort());
  auto session = makeSession(address, remotePeer(clock, address));
  startSession(*session);
  std::vector<std::string> lines;
  // Each round waits for the next reconnect line, checks that exactly one delay is pending, and
  // advances the clock by it to start the next attempt: 500, 1000, 2000, 4000, 8000.
  for (size_t i = 0; i < 5; ++i) {
    lines.push_back(nextReconnectLine(debug, i));
    ASSERT_EQ(clock->pendingDelays().size(), 1u);
    clock->advance(clock->pendingDelays().front());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Reconnect in 500 milliseconds", "Reconnect in 1000 milliseconds",
                                             "Reconnect in 2000 milliseconds", "Reconnect in 4000 milliseconds",
                                             "Reconnect in 8000 milliseconds"}));
  // The failed attempts also leave an error line in the debug output.
  EXPECT_TRUE(debug.startingWith("Error connecting to Tundel backend: ") != "");
}

TEST(TundelBackendBackOff, ConfiguredIntervalStartsTheDoubling) {
  DebugLines debug;
  auto clock = std::make_shared<ManualClock>();
  const std::string address = "tcp://127.0.0.1:" + std::to_string(unusedPort());
  TundelBackendOptions options = remotePeer(clock, address);
  // The configured 50 ms takes the place of 500 as the first delay, and doubling goes on from it:
  // 50, 100, 200.
  options.reconnectIntervalMs = 50;
  auto session = makeSession(address, std::move(options));
  startSession(*session);
  std::vector<std::string> lines;
  for (size_t i = 0; i < 3; ++i) {
    lines.push_back(nextReconnectLine(debug, i));
    clock->advance(clock->pendingDelays().front());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Reconnect in 50 milliseconds", "Reconnect in 100 milliseconds",
                                             "Reconnect in 200 milliseconds"}));
}

TEST(TundelBackendBackOff, GivesUpAfterTheReconnectTimeOut) {
  DebugLines debug;
  auto clock = std::make_shared<ManualClock>();
  TundelAppErrorsHandler errors;
  const std::string address = "tcp://127.0.0.1:" + std::to_string(unusedPort());
  TundelBackendOptions options = remotePeer(clock, address);
  // Attempts happen at 0, at 500 and at 1500 ms. At 1500 the run's time is used up, so instead of
  // a third delay the error handler gets the session's error text.
  options.reconnectTimeoutMs = 1500;
  options.errorsHandler = &errors;
  auto session = makeSession(address, std::move(options));
  startSession(*session);
  EXPECT_EQ(nextReconnectLine(debug, 0), "Reconnect in 500 milliseconds");
  clock->advance(500);
  EXPECT_EQ(nextReconnectLine(debug, 1), "Reconnect in 1000 milliseconds");
  clock->advance(1000);
  // 1500 ms into the run: no third attempt.
  ASSERT_TRUE(spinUntil([&] { return errors.error().has_value(); }));
  EXPECT_EQ(*errors.error(), session->error());
  EXPECT_FALSE(session->error().empty());
  EXPECT_TRUE(clock->pendingDelays().empty());
}

// A time-out of 0 gives up at the first lost connection, even after a successful registration,
// with no reconnect line and the default error text.
TEST(TundelBackendBackOff, ZeroTimeOutGivesUpAtTheFirstDisconnectWithTheDefaultText) {
  DebugLines debug;
  TestBackendPeer backend;
  ASSERT_TRUE(backend.isReady());
  auto clock = std::make_shared<ManualClock>();
  TundelAppErrorsHandler errors;
  TundelBackendOptions options;
  options.clock = clock;
  options.reconnectTimeoutMs = 0;
  options.errorsHandler = &errors;
  auto session = makeSession(backend.url(), std::move(options));
  startSession(*session);
  backend.ok("accept");
  backend.ok("register");
  ASSERT_TRUE(spinUntil([&] { return !session->isLoading(); }));
  // The peer drops the connection the session had registered on.
  backend.ok("close");
  ASSERT_TRUE(spinUntil([&] { return errors.error().has_value(); }));
  EXPECT_EQ(*errors.error(), "Error connecting to a Tundel service in a timely manner.");
  EXPECT_TRUE(clock->pendingDelays().empty());
  EXPECT_EQ(debug.startingWith("Reconnect in "), "");
}

// With no delay between attempts the run still ends when its time is up:
// each attempt must not restart the run's clock.
TEST(TundelBackendBackOff, TimeOutHoldsWithoutADelay) {
  // The interval is 0, so every delay is 0; two attempts with 600 ms advanced after each make 1200
  // ms, past the 1000 ms limit, so the run must end.
  DebugLines debug;
  auto clock = std::make_shared<ManualClock>();
  TundelAppErrorsHandler errors;
  const std::string address = "tcp://127.0.0.1:" + std::to_string(unusedPort());
  TundelBackendOptions options = remotePeer(clock, address);
  options.reconnectIntervalMs = 0;
  options.reconnectTimeoutMs = 1000;
  options.errorsHandler = &errors;
  auto session = makeSession(address, std::move(options));
  startSession(*session);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(nextReconnectLine(debug, i), "Reconnect in 0 milliseconds");
    clock->advance(600);
  }
  ASSERT_TRUE(spinUntil([&] { return errors.error().has_value(); }));
  EXPECT_TRUE(clock->pendingDelays().empty());
}

}  // namespace
}  // namespace tundel::backend_test
