// The test process's one embedded interpreter, started at first use with a
// small command program: bytes sent to the command port run as Python code
// on the bridge's dispatch thread, and what the code sends back with
// `reply(...)` is collected here. Finalised when the test process ends.
#pragma once

#include "hesk_bridge/receive_ports.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

namespace hesk_test {

// A receive port whose messages are collected for the test thread.
class Inbox {
 public:
  Inbox();
  ~Inbox();
  Inbox(const Inbox&) = delete;
  Inbox& operator=(const Inbox&) = delete;

  hesk::PortNumber port() const { return port_; }
  // The next message, or nothing after 15 s (a broken test must not hang).
  std::optional<QByteArray> next();
  // Whether nothing arrives for `ms` milliseconds.
  bool staysEmpty(int ms);

 private:
  hesk::PortNumber port_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<QByteArray> messages_;
};

class EmbeddedPython {
 public:
  static EmbeddedPython& instance();

  // Runs `code` in the command program's namespace and waits until it ran;
  // returns "ok" or the exception's text. `reply(data)` in the code sends to
  // `replies()`; `command_port` names the command port.
  std::string exec(const std::string& code);
  hesk::PortNumber commandPort() const { return commands_.port(); }
  Inbox& replies() { return replies_; }

 private:
  EmbeddedPython();
  Inbox commands_;
  Inbox replies_;
};

}  // namespace hesk_test
