/*
 * Implements the shared embedded interpreter and its inboxes. An Inbox opens a receive port whose
 * callback appends each message under a mutex and wakes waiters, and next and staysEmpty wait on
 * that condition with a timeout. EmbeddedPython passes its two port numbers to the command program
 * through environment variables and waits for "started" before returning. exec enqueues code to
 * the command port; the program then sends its status back to that same port, where the command
 * Inbox collects it.
 */
#include "embedded_python.h"

#include "hesk_bridge/hesk_bridge.h"
#include "hesk_bridge/python_runtime.h"

#include <chrono>

namespace hesk_test {
namespace {

// The command program. Code runs in one shared namespace, so a test can
// define a helper in one call and use it in the next.
constexpr const char* kCommandProgram = R"(
import os, hesk_bridge
command_port = int(os.environ["HESK_TEST_COMMAND_PORT"])
reply_port = int(os.environ["HESK_TEST_REPLY_PORT"])
namespace = {"hesk_bridge": hesk_bridge, "command_port": command_port,
             "reply": lambda data: hesk_bridge.send(reply_port, data)}
def run_command(code):
    try:
        exec(code.decode(), namespace)
        status = b"ok"
    except BaseException as error:
        status = repr(error).encode()
    hesk_bridge.send(command_port, status)
hesk_bridge.register_handler(command_port, run_command)
hesk_bridge.send(command_port, b"started")
)";

}  // namespace

Inbox::Inbox() {
  port_ = hesk::openReceivePort([this](QByteArray bytes) {
    {
      std::lock_guard lock(mutex_);
      messages_.push_back(std::move(bytes));
    }
    // Notifies after the lock is released so that a woken waiter does not block on the mutex
    // again.
    arrived_.notify_all();
  });
}

Inbox::~Inbox() { hesk::closeReceivePort(port_); }

std::optional<QByteArray> Inbox::next() {
  std::unique_lock lock(mutex_);
  // The predicate form also catches messages that arrived before the wait began, as well as
  // spurious wakeups.
  if (!arrived_.wait_for(lock, std::chrono::seconds(15), [&] { return !messages_.empty(); })) return std::nullopt;
  QByteArray message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

bool Inbox::staysEmpty(int ms) {
  std::unique_lock lock(mutex_);
  return !arrived_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !messages_.empty(); });
}

EmbeddedPython::EmbeddedPython() {
  hesk::runProgram({
      .programFile = "/nonexistent/main.py",
      .environment = {{"HESK_TEST_COMMAND_PORT", std::to_string(commands_.port())},
                      {"HESK_TEST_REPLY_PORT", std::to_string(replies_.port())}},
      .bootstrapScript = kCommandProgram,
  });
  // Until "started" arrives the handler may not be registered, and enqueueing would be refused.
  commands_.next();  // "started"
}

EmbeddedPython& EmbeddedPython::instance() {
  // A function-local static is built once, on first use.
  static EmbeddedPython python;
  return python;
}

std::string EmbeddedPython::exec(const std::string& code) {
  // Non-zero means nothing is registered for the command port.
  if (hesk_enqueue(commands_.port(), reinterpret_cast<const uint8_t*>(code.data()), code.size()) != 0)
    return "the command program has no handler";
  const auto status = commands_.next();
  return status ? status->toStdString() : "no answer";
}

}  // namespace hesk_test
