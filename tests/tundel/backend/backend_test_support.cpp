/*
 * Gives the backend tests their shared tools. A small JSON reader parses the Python driver's
 * output. A peer runs that driver as a child process and talks to it one JSON line each way. A
 * manual clock fires timers only when a test advances it. A stdout capture redirects output into a
 * temporary file, and a few session helpers round it out. The peer's constructor reads the
 * driver's first line for its port and URL. After that, each post must be followed by exactly one
 * reply, because answers come back in order from one line buffer.
 */
#include "backend_test_support.h"
#include "tests/test_paths.h"

#include "../transport/channel_test_support.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tundel::backend_test {

using transport_test::spinUntil;

namespace {

// The driver's JSON, read with map order kept and every string escape
// decoded (tracebacks carry line breaks).
class JsonText {
 public:
  // Holds a view, so the text must outlive the reader; fromJson keeps it only for the length of
  // its call.
  explicit JsonText(std::string_view text) : text_(text) {}

  // Reads one value starting at pos_ and leaves pos_ just past it; object keys keep the order in
  // which they were read.
  Value value() {
    skipSpace();
    if (pos_ >= text_.size()) throw std::invalid_argument("JSON ends early");
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      ValueMap map;
      if (take('}')) return map;
      do {
        skipSpace();
        std::string key = string();
        if (!take(':')) throw std::invalid_argument("JSON: expected ':'");
        map.append(std::move(key), value());
      } while (take(','));
      if (!take('}')) throw std::invalid_argument("JSON: expected '}'");
      return map;
    }
    if (c == '[') {
      ++pos_;
      ValueList list;
      if (take(']')) return list;
      do list.push_back(value());
      while (take(','));
      if (!take(']')) throw std::invalid_argument("JSON: expected ']'");
      return list;
    }
    if (c == '"') return string();
    if (word("true")) return true;
    if (word("false")) return false;
    if (word("null")) return nullptr;
    // Any run of digits, signs, points and exponent letters counts as a number: with '.', 'e' or
    // 'E' it becomes a double, otherwise an int64, so "42" gives 42 and "1e3" gives 1000.0.
    const size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("0123456789+-.eE").find(text_[pos_]) != std::string_view::npos) ++pos_;
    const std::string number(text_.substr(start, pos_ - start));
    if (number.empty()) throw std::invalid_argument("JSON: unexpected character");
    if (number.find_first_of(".eE") != std::string::npos) return std::stod(number);
    return static_cast<int64_t>(std::stoll(number));
  }

 private:
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool take(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  uint32_t hex4() {
    if (pos_ + 4 > text_.size()) throw std::invalid_argument("JSON: short \\u escape");
    const uint32_t code = std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16);
    pos_ += 4;
    return code;
  }
  std::string string() {
    if (!take('"')) throw std::invalid_argument("JSON: expected a string");
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      c = text_[pos_++];
      switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          uint32_t code = hex4();
          if (code >= 0xD800 && code < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            code = 0x10000 + ((code - 0xD800) << 10) + (hex4() - 0xDC00);
          }
          // Turns the code point into UTF-8 by way of QString.
          out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1).toStdString();
          break;
        }
        default: out += c;
      }
    }
    // Steps over the closing quote.
    ++pos_;
    return out;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

// Throws std::invalid_argument, or std::out_of_range from the number conversions, on text it
// cannot read.
Value fromJson(std::string_view text) { return JsonText(text).value(); }

// --- TestBackendPeer ---

TestBackendPeer::TestBackendPeer(QStringList where) {
  const QString driver = sourcePath("tools/test_backend/driver.py");
  // The -u flag keeps the driver's output unbuffered, so each line it prints reaches the pipe at
  // once.
  process_.start(pythonPath(), QStringList{QStringLiteral("-u"), driver} + where);
  std::string line;
  // If no ready line arrives within 15 s, port_ and url_ are left unset.
  if (!readLine(line, 15000)) return;
  const Value ready = fromJson(line);
  port_ = static_cast<int>(ready["port"].toInt());
  url_ = ready["url"].toString();
}

TestBackendPeer::~TestBackendPeer() {
  // Asks the driver to quit, and kills it if it is still running after 3 s.
  if (process_.state() != QProcess::NotRunning) {
    process_.write("{\"cmd\": \"quit\"}\n");
    if (!process_.waitForFinished(3000)) {
      process_.kill();
      process_.waitForFinished(3000);
    }
  }
}

// Spins the event loop while gathering stdout and stderr, then hands back the first complete line.
// Anything after that line stays in pending_ for the next call.
bool TestBackendPeer::readLine(std::string& line, int deadlineMs) {
  const bool got = spinUntil(
      [&] {
        pending_ += process_.readAllStandardOutput();
        stderr_ += QString::fromUtf8(process_.readAllStandardError());
        return pending_.contains('\n') || process_.state() == QProcess::NotRunning;
      },
      deadlineMs);
  const qsizetype end = pending_.indexOf('\n');
  // got is also true when the process has ended, so a newline must still be present.
  if (!got || end < 0) return false;
  line = pending_.left(end).toStdString();
  pending_.remove(0, end + 1);
  return true;
}

// argsJson goes in verbatim and must itself be a JSON value; cmd is not escaped.
void TestBackendPeer::post(const std::string& cmd, const std::string& argsJson) {
  std::string command = "{\"cmd\": \"" + cmd + "\", \"args\": " + argsJson + "}";
  // One command per line: literals written over several lines are joined
  // (a line break is only ever white space between JSON tokens).
  std::replace(command.begin(), command.end(), '\n', ' ');
  command += '\n';
  process_.write(command.c_str());
}

Reply TestBackendPeer::reply() {
  std::string line;
  // Longer than any time-out a test gives the backend.
  if (!readLine(line, 60000)) return {false, {}, "no answer from the test backend"};
  const Value answer = fromJson(line);
  // The answer line carries "ok", "result" and "error".
  return {answer["ok"].toBool(), answer["result"], answer["error"].toString()};
}

Reply TestBackendPeer::call(const std::string& cmd, const std::string& argsJson) {
  post(cmd, argsJson);
  return reply();
}

Value TestBackendPeer::ok(const std::string& cmd, const std::string& argsJson) {
  Reply r = call(cmd, argsJson);
  // A failed command is only a non-fatal expectation, so the test carries on with whatever result
  // came back.
  EXPECT_TRUE(r.ok) << cmd << " " << argsJson << ": " << r.error << "\n" << transcript().toStdString();
  return r.result;
}

QString TestBackendPeer::transcript() {
  // stderr_ only grows, so every transcript shows all of the backend's stderr so far.
  stderr_ += QString::fromUtf8(process_.readAllStandardError());
  return "backend stderr:\n" + stderr_;
}

// --- ManualClock ---

class ManualClock::Timer final : public SessionTimer {
 public:
  // Dropping the handle erases its entry, which is how a timer is cancelled; the clock must
  // outlive its handles.
  Timer(ManualClock& clock, uint64_t order) : clock_(clock), order_(order) {}
  ~Timer() override { clock_.entries_.erase(order_); }

 private:
  ManualClock& clock_;
  uint64_t order_;
};

std::unique_ptr<SessionTimer> ManualClock::startTimer(std::chrono::milliseconds delay, std::function<void()> fire) {
  const uint64_t order = nextOrder_++;
  // due is absolute on the clock's millisecond count; delay is kept for pendingDelays.
  entries_[order] = Entry{now_ + delay.count(), delay.count(), order, std::move(fire)};
  return std::make_unique<Timer>(*this, order);
}

// Fires timers one at a time, earliest first, until none is due by the target time. Before each
// callback now_ moves to that timer's due time, so timers started inside the callback count from
// that moment. Example: a 100 ms timer that restarts itself, run through advance(250), fires at
// 100 and at 200 and leaves one timer due at 300.
void ManualClock::advance(int64_t ms) {
  const int64_t target = now_ + ms;
  for (;;) {
    // The earliest due timer that is still pending; callbacks may start or
    // cancel timers.
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.due <= target && (next == entries_.end() || it->second.due < next->second.due)) next = it;
    }
    if (next == entries_.end()) break;
    // Never moves the clock backwards.
    now_ = std::max(now_, next->second.due);
    // The callback is moved out before it runs, because it may destroy its own handle and so erase
    // this entry.
    auto fire = std::move(next->second.fire);
    // The INT64_MAX due keeps the entry from firing again and keeps it out of pendingDelays.
    next->second.due = INT64_MAX;  // fired; the owner's handle still erases it
    if (fire) fire();
  }
  now_ = target;
}

// Lists only timers that have not fired yet.
std::vector<int64_t> ManualClock::pendingDelays() const {
  std::vector<int64_t> delays;
  for (const auto& [order, entry] : entries_) {
    if (entry.due != INT64_MAX) delays.push_back(entry.delay);
  }
  return delays;
}

// --- StdoutCapture ---

StdoutCapture::StdoutCapture() {
  // Flushes first so that earlier output stays on the real stdout. Then fd 1 is pointed at the
  // temporary file, which captures anything written through it, printf included.
  std::fflush(stdout);
  file_ = std::tmpfile();
  saved_ = dup(fileno(stdout));
  dup2(fileno(file_), fileno(stdout));
}

StdoutCapture::~StdoutCapture() {
  // Flushes so the last captured output reaches the file before fd 1 is restored.
  std::fflush(stdout);
  dup2(saved_, fileno(stdout));
  close(saved_);
  std::fclose(file_);
}

// Rereads from the start, so each call returns everything captured so far.
std::string StdoutCapture::text() {
  std::fflush(stdout);
  std::string out;
  std::rewind(file_);
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) out.append(buffer, n);
  // The file offset is shared with fd 1, so it goes back to the end and later output appends
  // instead of overwriting.
  std::fseek(file_, 0, SEEK_END);
  return out;
}

// --- Session helpers ---

void startSession(TundelBackend& session, const std::string& route) {
  session.onRouteUpdated(route);
  session.updatePageSize(ui::Size{800, 600});
}

std::shared_ptr<std::optional<ValueMap>> collect(QCoro::Task<ValueMap> task) {
  // The slot stays empty until the task finishes; the shared_ptr keeps it alive for the coroutine
  // even after the caller drops it.
  auto slot = std::make_shared<std::optional<ValueMap>>();
  [](QCoro::Task<ValueMap> running, std::shared_ptr<std::optional<ValueMap>> out) -> QCoro::Task<> {
    *out = co_await std::move(running);
  }(std::move(task), slot);
  return slot;
}

int unusedPort() {
  QTcpServer server;
  // Port 0 lets the system pick a free local port, and it is released again when the server goes
  // out of scope.
  server.listen(QHostAddress::LocalHost);
  return server.serverPort();
}

}  // namespace tundel::backend_test

namespace tundel::backend_test {

std::shared_ptr<TundelBackend> makeSession(const std::string& url, TundelBackendOptions options) {
  // The given url replaces any pageUrl already set in options.
  options.pageUrl = url;
  return TundelBackend::create(std::move(options));
}

// Returns the keys in the map's order, or nothing for a Value that is not a map.
std::vector<std::string> keysOf(const Value& map) {
  std::vector<std::string> keys;
  if (const ValueMap* m = map.asMap()) {
    for (const auto& [key, value] : *m) keys.push_back(key);
  }
  return keys;
}

}  // namespace tundel::backend_test
