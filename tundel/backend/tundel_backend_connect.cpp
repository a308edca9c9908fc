// Connecting and reconnecting. Every attempt uses a new channel; a
// disconnect schedules the next attempt with back-off (a fixed interval for
// a local peer, doubling for a remote one) until a registration answer
// arrives or the configured reconnect time-out runs out.
#include "tundel/backend/tundel_backend.h"

#include "tundel/backend/tundel_backend_p.h"
#include "tundel/transport/channel_error.h"
#include "ui/foundation/debug_print.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <limits>

namespace tundel {

QCoro::Task<> TundelBackend::connect() { return SessionCoroutines::connect(weak()); }

std::unique_ptr<TundelBackendChannel> TundelBackend::makeChannel(uint64_t generation) {
  std::weak_ptr<TundelBackend> weakSelf = weak();
  DisconnectHandler onDisconnect = [weakSelf, generation] {
    if (auto self = weakSelf.lock()) self->onChannelDisconnect(generation);
  };
  PacketHandler onPacket = [weakSelf, generation](const QByteArray& packet) {
    if (auto self = weakSelf.lock()) self->onPacket(generation, packet);
  };
  std::unique_ptr<TundelBackendChannel> channel =
      options_.channelBuilder
          ? options_.channelBuilder(std::move(onDisconnect), std::move(onPacket))
          : TundelBackendChannel::create(QString::fromStdString(options_.pageUrl), options_.forcePyodide,
                                         std::move(onDisconnect), std::move(onPacket));
  if (!channel) throw ChannelError("The channel builder gave no channel");
  return channel;
}

QCoro::Task<> SessionCoroutines::connect(std::weak_ptr<TundelBackend> weak) {
  auto self = weak.lock();
  if (!self || self->disposed_) co_return;
  ui::debugPrint("Connecting to Tundel backend " + self->options_.pageUrl + "...");
  const uint64_t generation = ++self->channelGeneration_;
  std::string failure;
  try {
    // The previous channel (if any) goes here, which also closes it.
    self->channel_ = self->makeChannel(generation);
    auto attempt = self->channel_->connect();
    // Not held while waiting: the session may be destroyed meanwhile, which
    // closes the channel and ends the attempt.
    self.reset();
    co_await std::move(attempt);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  self = weak.lock();
  // Disposed, or a newer attempt took over.
  if (!self || self->disposed_ || self->channelGeneration_ != generation) co_return;
  if (failure.empty()) {
    try {
      self->registerClient();
      co_return;
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  ui::debugPrint("Error connecting to Tundel backend: " + failure);
  self->error_ = failure;
  self->onDisconnect();
}

void TundelBackend::onChannelDisconnect(uint64_t generation) {
  if (generation != channelGeneration_) return;
  // A first page the client cannot take would come again with every
  // reconnect: show the error instead.
  if (isLoading_ && channel_) {
    if (std::string failure = channel_->protocolFailure(); !failure.empty()) {
      failFirstPage(std::move(failure));
      return;
    }
  }
  onDisconnect();
}

void TundelBackend::failFirstPage(std::string failure) {
  ui::debugPrint("Not reconnecting: " + failure);
  // Nothing more from this channel: its next packets belong to the page
  // that failed.
  ++channelGeneration_;
  if (channel_) channel_->disconnect();
  error_ = std::move(failure);
  isLoading_ = false;
  reconnectRunning_ = false;
  notifyListeners();
}

void TundelBackend::onDisconnect() {
  // 1. A disposed session stays down.
  if (disposed_) return;

  // 2. The first disconnect after a registration answer starts a run.
  int64_t delay = reconnectDelayMs_;
  const int64_t now = options_.clock->nowMs();
  if (!reconnectRunning_) {
    reconnectRunning_ = true;
    reconnectStartedMs_ = now;
  }

  // 3. Remote peers back off by doubling; local ones retry at a fixed pace.
  const bool local = channel_ ? channel_->isLocalConnection() : true;
  if (delay != 0 && !local) {
    if (delay <= std::numeric_limits<int64_t>::max() / 2) delay *= 2;
  } else {
    delay = options_.reconnectIntervalMs.value_or(channel_ ? channel_->defaultReconnectIntervalMs() : 0);
  }

  // 4. Give up once the run has lasted the configured time-out.
  if (options_.reconnectTimeoutMs && now - reconnectStartedMs_ >= *options_.reconnectTimeoutMs) {
    const std::string text = error_.empty() ? "Error connecting to a Tundel service in a timely manner." : error_;
    if (options_.errorsHandler) options_.errorsHandler->setError(text);
    failIdleWait(text);
    return;
  }

  // 5. Loading again until the next registration answer.
  isLoading_ = true;
  reconnectDelayMs_ = delay;
  notifyListeners();

  // 6. The next attempt.
  ui::debugPrint("Reconnect in " + std::to_string(delay) + " milliseconds");
  std::weak_ptr<TundelBackend> weakSelf = weak();
  reconnectTimer_ = options_.clock->startTimer(std::chrono::milliseconds(delay), [weakSelf] {
    if (auto self = weakSelf.lock()) self->connect();
  });
}

}  // namespace tundel
