// Helpers for the session tests: the Python test backend (tools/test_backend)
// run as a real peer and driven command by command, a clock the test
// advances by hand, a frame signal the test draws, a capture of standard
// output, and a session started the way the page starts it.
#pragma once

#include "tundel/backend/tundel_backend.h"
#include "tundel/transport/socket_backend_channel.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <coroutine>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace tundel::backend_test {

// Reads JSON text keeping the order of map keys.
Value fromJson(std::string_view text);

// The answer to one driver command.
struct Reply {
  bool ok = false;
  Value result;
  std::string error;
};

// tools/test_backend/driver.py as a child process. Each call writes one JSON
// command and runs the event loop until its answer arrives, so the session
// under test keeps working while the backend waits for it.
class TestBackendPeer {
 public:
  // `where` is the driver's listening option: {"--tcp", "127.0.0.1"},
  // {"--unix", path} or {"--ws", "127.0.0.1"}.
  explicit TestBackendPeer(QStringList where = {"--tcp", "127.0.0.1"});
  ~TestBackendPeer();
  TestBackendPeer(const TestBackendPeer&) = delete;
  TestBackendPeer& operator=(const TestBackendPeer&) = delete;

  bool isReady() const { return !url_.empty(); }
  // The page URL the client connects to.
  const std::string& url() const { return url_; }
  int port() const { return port_; }

  // Runs `cmd` with `argsJson` (a JSON object) and waits for the answer.
  Reply call(const std::string& cmd, const std::string& argsJson = "{}");
  // The same, failing the current test when the command fails.
  Value ok(const std::string& cmd, const std::string& argsJson = "{}");
  // Sends a command without waiting; collect its answer with `reply()`.
  void post(const std::string& cmd, const std::string& argsJson = "{}");
  Reply reply();

  QString transcript();

 private:
  bool readLine(std::string& line, int deadlineMs);

  QProcess process_;
  QByteArray pending_;
  QString stderr_;
  std::string url_;
  int port_ = 0;
};

// A clock whose time moves only when the test advances it; timers fire in
// due order, each at its due time.
class ManualClock final : public SessionClock {
 public:
  int64_t nowMs() const override { return now_; }
  std::unique_ptr<SessionTimer> startTimer(std::chrono::milliseconds delay, std::function<void()> fire) override;

  // Moves time forward by `ms`, firing every timer that falls due.
  void advance(int64_t ms);
  // Delays of the timers still pending, in start order.
  std::vector<int64_t> pendingDelays() const;

 private:
  struct Entry {
    int64_t due;
    int64_t delay;
    uint64_t order;
    std::function<void()> fire;
  };
  class Timer;

  int64_t now_ = 1'000'000;
  uint64_t nextOrder_ = 1;
  std::map<uint64_t, Entry> entries_;
};

// Frames are drawn when the test says so.
class ManualFrameSignal final : public FrameSignal {
 public:
  void scheduleFrame(std::function<void()> drawn) override { pending_.push_back(std::move(drawn)); }
  size_t pendingFrames() const { return pending_.size(); }
  void drawFrame() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& drawn : pending) drawn();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

// A method handler can await `wait()`; `open()` lets it go on, resuming it
// before returning.
class Gate {
 public:
  struct Awaiter {
    Gate& gate;
    bool await_ready() const noexcept { return gate.open_; }
    void await_suspend(std::coroutine_handle<> handle) { gate.waiting_.push_back(handle); }
    void await_resume() const noexcept {}
  };
  Awaiter wait() { return Awaiter{*this}; }
  void open() {
    open_ = true;
    for (std::coroutine_handle<> handle : std::exchange(waiting_, {})) handle.resume();
  }

 private:
  bool open_ = false;
  std::vector<std::coroutine_handle<>> waiting_;
};

// Collects what is written to standard output while alive.
class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;
  // Everything written so far.
  std::string text();

 private:
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

// A socket channel that claims its peer is remote (the peer is on loopback),
// so the session's back-off for remote peers can be exercised.
class RemoteLookingChannel final : public TundelBackendChannel {
 public:
  RemoteLookingChannel(const QString& address, DisconnectHandler onDisconnect, PacketHandler onPacket)
      : inner_(address, std::move(onDisconnect), std::move(onPacket)) {}
  QCoro::Task<> connect() override { return inner_.connect(); }
  void send(const QByteArray& packet) override { inner_.send(packet); }
  void disconnect() override { inner_.disconnect(); }
  bool isLocalConnection() const override { return false; }
  int defaultReconnectIntervalMs() const override { return 500; }

 private:
  TundelSocketBackendChannel inner_;
};

// Reports the page's first route and size, which starts the connection.
void startSession(TundelBackend& session, const std::string& route = "/");

// Starts collecting a task's result; the slot fills when the task ends.
std::shared_ptr<std::optional<ValueMap>> collect(QCoro::Task<ValueMap> task);

// An unused TCP port on loopback (nothing listens there afterwards).
int unusedPort();

}  // namespace tundel::backend_test

namespace tundel::backend_test {

// A session on `url` with the test's options.
std::shared_ptr<TundelBackend> makeSession(const std::string& url, TundelBackendOptions options = {});

// The keys of a map, in order.
std::vector<std::string> keysOf(const Value& map);

}  // namespace tundel::backend_test
