// What the application host gives a backend session: where the backend is,
// boot-screen settings, reconnect settings, and the seams that the session
// would otherwise pick itself (channel, data channels, clock, window state,
// frame signal). Read next: tundel_backend.h.
#pragma once

#include "tundel/backend/app_errors_handler.h"
#include "tundel/backend/frame_signal.h"
#include "tundel/backend/session_clock.h"
#include "tundel/backend/window_state.h"
#include "tundel/boot_status.h"
#include "tundel/extensions/tundel_extension.h"
#include "tundel/protocol/value.h"
#include "tundel/transport/backend_channel.h"
#include "tundel/transport/data_channel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tundel {

class TundelBackend;

// Makes the channel of one connection attempt (production mode: the bridge).
using ChannelBuilder =
    std::function<std::unique_ptr<TundelBackendChannel>(DisconnectHandler onDisconnect, PacketHandler onPacket)>;

struct TundelBackendOptions {
  std::string pageUrl;
  std::string assetsDir;
  std::string bootScreenName;
  ValueMap bootScreenOptions;
  // The host's boot status; the session makes and owns one when null. Not
  // owned: it must outlive the session.
  BootStatusNotifier* bootStatus = nullptr;
  // Template for error texts ("{message}", "{details}").
  std::optional<std::string> appErrorMessage;
  // The embedding control's id in the parent session (embedded apps only).
  std::optional<int64_t> controlId;
  // Receives fatal errors of an embedded application. Not owned: it must
  // outlive the session or its dispose().
  TundelAppErrorsHandler* errorsHandler = nullptr;
  // Fixed first reconnect delay; else the channel's default.
  std::optional<int64_t> reconnectIntervalMs;
  // Give up reconnecting after this long.
  std::optional<int64_t> reconnectTimeoutMs;
  TundelExtensionList extensions;
  // Arguments of an embedded application; not sent by this client.
  std::optional<ValueMap> args;
  // Selects the inert channel.
  bool forcePyodide = false;
  // Replaces the channel factory when set.
  ChannelBuilder channelBuilder;
  // Replaces the multiplexing data-channel factory when set.
  std::shared_ptr<DataChannelFactory> dataChannelFactory;
  // The session of the application that embeds this one.
  std::weak_ptr<TundelBackend> parentBackend;

  // Seams with working defaults (Qt timers and wall clock, a fixed window
  // state, a frame reported on the next turn of the event loop).
  std::shared_ptr<SessionClock> clock;
  std::shared_ptr<WindowStateSource> windowStateSource;
  std::shared_ptr<FrameSignal> frameSignal;
};

}  // namespace tundel
