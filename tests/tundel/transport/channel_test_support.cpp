/*
 * Implements the channel-test helpers: a deadline-guarded event-loop spin, turning a connect
 * coroutine into its error text, running a Python peer and collecting its output, capturing debug
 * prints, and length-prefix framing. spinUntil underlies the rest: spinFor, connectError,
 * waitReady and waitForLine all drive the Qt event loop through it, so signals, timers and
 * deferred deletions run while they wait. A failed wait returns false or an error text rather than
 * throwing.
 */
#include "channel_test_support.h"
#include "tests/test_paths.h"

#include "tundel/transport/frame_reader.h"
#include "ui/foundation/debug_print.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace tundel::transport_test {

bool spinUntil(const std::function<bool()>& done, int deadlineMs) {
  // A condition already met returns at once without starting a loop.
  if (done()) return true;
  // A real event loop rather than processEvents(): objects released with
  // deleteLater() are only deleted when control returns to a running loop.
  QEventLoop loop;
  QTimer poll;
  QDeadlineTimer deadline(deadlineMs);
  bool reached = false;
  // Each 1 ms tick checks the condition first, then the deadline, so a condition met on the
  // expiring tick still counts as reached.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) {
      reached = true;
      loop.quit();
    } else if (deadline.hasExpired()) {
      loop.quit();
    }
  });
  poll.start(1);
  loop.exec();
  return reached;
}

void spinFor(int ms) {
  QDeadlineTimer deadline(ms);
  // Expiry is the done condition; the outer deadline gets 1000 ms more so the safety limit never
  // ends the wait first.
  spinUntil([&] { return deadline.hasExpired(); }, ms + 1000);
}

namespace {

// Turns a std::exception thrown by the awaited task into its what() text, and normal completion
// into the empty string.
QCoro::Task<std::string> errorOf(QCoro::Task<> task) {
  try {
    co_await std::move(task);
  } catch (const std::exception& e) {
    co_return std::string(e.what());
  }
  co_return std::string();
}

}  // namespace

std::string connectError(QCoro::Task<> task) {
  // This text is returned unchanged when the task has not finished within the 60 s spin.
  std::string error = "connect did not finish";
  bool finished = false;
  // Not QCoro::waitFor: a throwing task would leave it waiting forever.
  auto runner = [&]() -> QCoro::Task<> {
    error = co_await errorOf(std::move(task));
    finished = true;
  };
  // The task is held in `running` so the coroutine stays alive while the loop spins.
  auto running = runner();
  spinUntil([&] { return finished; }, 60000);
  return error;
}

PythonPeer::PythonPeer(const QString& script, const QStringList& args) {
  const QString path = sourcePath("tests/tundel/transport/peers/") + script;
  // Python's -u flag turns off output buffering, so the peer's lines can be read as soon as they
  // are printed.
  process_.start(pythonPath(), QStringList{QStringLiteral("-u"), path} + args);
}

PythonPeer::~PythonPeer() {
  // A peer still running is killed, with up to 5 s for it to exit.
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

// Appends whatever output has arrived so far; the waits call it on every poll.
void PythonPeer::collect() {
  stdout_ += QString::fromUtf8(process_.readAllStandardOutput());
  stderr_ += QString::fromUtf8(process_.readAllStandardError());
}

bool PythonPeer::waitReady() {
  // The wait also ends when the process exits, so a peer that died does not hold the test until
  // the deadline.
  const bool ready = spinUntil([this] {
    collect();
    return stdout_.contains(QLatin1String("READY ")) || process_.state() == QProcess::NotRunning;
  });
  collect();
  const qsizetype at = stdout_.indexOf(QLatin1String("READY "));
  if (!ready || at < 0) return false;
  const qsizetype end = stdout_.indexOf(u'\n', at);
  // The port is the text after the six characters of "READY " up to the newline, so "READY 8550\n"
  // gives 8550; with no newline yet it takes the rest of the output.
  port_ = stdout_.mid(at + 6, end < 0 ? -1 : end - at - 6).trimmed().toInt();
  return true;
}

bool PythonPeer::waitForLine(const QString& line) {
  return spinUntil([&] {
    collect();
    // Matches whole lines only, after splitting the collected output on newlines.
    return stdout_.split(u'\n').contains(line);
  });
}

QString PythonPeer::transcript() {
  collect();
  return "stdout:\n" + stdout_ + "\nstderr:\n" + stderr_;
}

DebugLines::DebugLines()
    : previous_(ui::setDebugPrintSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

DebugLines::~DebugLines() { ui::setDebugPrintSink(std::move(previous_)); }

bool DebugLines::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::string DebugLines::startingWith(const std::string& prefix) const {
  for (const std::string& line : lines_) {
    if (line.starts_with(prefix)) return line;
  }
  return {};
}

QByteArray framed(const QByteArray& packet) {
  // The packet's byte count is passed to FrameReader::lengthPrefix, and the packet follows that
  // prefix.
  return FrameReader::lengthPrefix(static_cast<uint32_t>(packet.size())) + packet;
}

}  // namespace tundel::transport_test
