// Helpers for the channel tests: Python peers started as real processes, an
// event-loop spin with a safety deadline, a recorder for channel callbacks
// and for the debug sink.
#pragma once

#include "tundel/transport/backend_channel.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <string>
#include <vector>

namespace tundel::transport_test {

// Runs the event loop until `done` holds; false when the deadline passed
// first. The deadline only keeps a broken test from hanging.
bool spinUntil(const std::function<bool()>& done, int deadlineMs = 15000);

// Runs the event loop for a while, for checks that nothing more happens.
void spinFor(int ms);

// Awaits a connect task; the empty string on success, else the error text.
std::string connectError(QCoro::Task<> task);

// A peer script from tests/tundel/transport/peers run with the system Python.
class PythonPeer {
 public:
  PythonPeer(const QString& script, const QStringList& args);
  ~PythonPeer();
  PythonPeer(const PythonPeer&) = delete;
  PythonPeer& operator=(const PythonPeer&) = delete;

  // Waits for the "READY <port>" line.
  bool waitReady();
  // Waits until the peer has printed `line`.
  bool waitForLine(const QString& line);
  int port() const { return port_; }
  // Everything the peer printed, for failure messages.
  QString transcript();

 private:
  void collect();

  QProcess process_;
  QString stdout_;
  QString stderr_;
  int port_ = -1;
};

// Records what a channel hands to its session.
struct ChannelProbe {
  std::vector<QByteArray> packets;
  int disconnects = 0;

  PacketHandler packetHandler() {
    return [this](const QByteArray& packet) { packets.push_back(packet); };
  }
  DisconnectHandler disconnectHandler() {
    return [this] { ++disconnects; };
  }
};

// Captures the debug sink while it lives.
class DebugLines {
 public:
  DebugLines();
  ~DebugLines();
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& line) const;
  // The first line starting with `prefix`, or empty.
  std::string startingWith(const std::string& prefix) const;

 private:
  std::vector<std::string> lines_;
  std::function<void(std::string_view)> previous_;
};

// The length prefix followed by the packet.
QByteArray framed(const QByteArray& packet);

// A packet: the type byte followed by the body.
inline QByteArray typed(char type, QByteArrayView body) { return QByteArray(1, type).append(body); }

}  // namespace tundel::transport_test
