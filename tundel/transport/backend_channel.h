// TundelBackendChannel: the transport between one backend session and its
// Python backend, carrying whole packets. The session creates one channel per
// connection attempt with `create`, and never learns which kind it got.
// Read next: socket_backend_channel.h, web_socket_backend_channel.h.
#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <string>

namespace tundel {

// Called once per whole incoming packet, on the UI thread, in arrival order.
using PacketHandler = std::function<void(const QByteArray& packet)>;
// Called at most once, when the transport closes or fails after `connect`
// succeeded; never after `disconnect`.
using DisconnectHandler = std::function<void()>;

class TundelBackendChannel {
 public:
  // Picks the channel for a page URL: `forcePyodide` gives the inert channel;
  // "http://" and "https://" addresses a web socket; exactly "mock" the mock
  // channel; anything else a socket ("tcp://host:port" or a Unix-domain
  // socket path).
  static std::unique_ptr<TundelBackendChannel> create(const QString& address, bool forcePyodide,
                                                      DisconnectHandler onDisconnect, PacketHandler onPacket);

  virtual ~TundelBackendChannel() = default;
  TundelBackendChannel(const TundelBackendChannel&) = delete;
  TundelBackendChannel& operator=(const TundelBackendChannel&) = delete;

  // Opens the transport and starts delivering packets. Throws ChannelError
  // with the transport's error text when the connection cannot be made.
  // Call once; a channel is never reconnected.
  virtual QCoro::Task<> connect() = 0;

  // Sends one whole packet; dropped when the transport is not open.
  virtual void send(const QByteArray& packet) = 0;

  // Closes the transport; no callback runs afterwards. Safe to call at any
  // time, also while `connect` is pending (it then fails).
  virtual void disconnect() = 0;

  // Whether the peer is on this machine or a private network; socket and
  // web-socket channels learn it during `connect`.
  virtual bool isLocalConnection() const = 0;

  // The reconnect delay the session uses when it has none configured.
  virtual int defaultReconnectIntervalMs() const = 0;

  // Why the channel ended, when the peer sent what the client never takes
  // (a packet over ProtocolLimits::maxPacketLength): a new connection would
  // only meet it again. Empty otherwise.
  virtual std::string protocolFailure() const { return {}; }

 protected:
  TundelBackendChannel() = default;
};

}  // namespace tundel
