// The production mode's module-level state: the runtime host's operations,
// the protocol and exit bridges that initBridges opens for the whole
// process, and the channel builder and data-channel factory on them.
// Read next: python_bridge.h, run_python.h.
#pragma once

#include "app/environment_map.h"
#include "app/native_runtime/hesk_operations.h"
#include "app/native_runtime/python_bridge.h"
#include "tundel/backend/tundel_backend_options.h"
#include "tundel/transport/bridge_send_retries.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

struct NativeRuntime {
  HeskOperations operations = linkedHeskOperations();
  // Ends the process once the Python program has ended (after the host's
  // hard exit, when it has one).
  std::function<void(int code)> exitProcess;
  // The retries' clock.
  std::shared_ptr<tundel::SessionClock> clock = std::make_shared<tundel::QtSessionClock>();
  // The native messaging was initialised (once per process in production).
  bool messagingReady = false;
  std::shared_ptr<PythonBridge> protocolBridge;
  std::shared_ptr<PythonBridge> exitBridge;
  std::shared_ptr<tundel::BridgeSendRetries> protocolRetries;
};

NativeRuntime& nativeRuntime();
// Closes the bridges and starts over; for tests.
void resetNativeRuntime();

// Opens the protocol and exit bridges, tells a Python program that is
// already running about them, puts their ports into `environment` (if
// absent), sets the embedded-bridge hook, and returns "heskbridge://<port>".
// Throws std::runtime_error when the bridges cannot be opened.
std::string initBridges(EnvironmentMap& environment);

// Builds bridge channels on the protocol bridge; empty before initBridges.
tundel::ChannelBuilder channelBuilder();
// A new factory whose channels are bridges of their own.
std::shared_ptr<tundel::DataChannelFactory> dataChannelFactory();

}  // namespace app
