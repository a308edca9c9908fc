/*
 * Owns the process-wide native runtime and opens Python bridges on it. initBridges opens a
 * protocol bridge and an exit bridge, announces their ports to the host, exports them to the
 * Python environment, registers a factory for further embedded bridges and returns the heskbridge
 * page URL. channelBuilder and the data-channel factory later open channels over bridges;
 * messaging is initialised by the first bridge opened, and resetNativeRuntime closes both bridges
 * and clears the factory.
 */
#include "app/native_runtime/native_runtime.h"

#include "tundel/transport/embedded_bridge.h"
#include "tundel/transport/hesk_bridge_backend_channel.h"
#include "tundel/transport/hesk_bridge_data_channel.h"

#include <stdexcept>
#include <string>

namespace app {
namespace {

std::unique_ptr<NativeRuntime>& instance() {
  static auto runtime = std::make_unique<NativeRuntime>();
  return runtime;
}

// Each bridge initialises the native messaging first if needed.
std::unique_ptr<PythonBridge> openBridge() {
  NativeRuntime& runtime = nativeRuntime();
  if (!runtime.messagingReady) {
    // A missing initMessaging counts as code -1; messagingReady is set only on success, so a
    // failure is retried on the next open.
    const int result = runtime.operations.initMessaging ? runtime.operations.initMessaging() : -1;
    if (result != 0)
      throw std::runtime_error("The Python bridge could not be initialised (code " + std::to_string(result) + ")");
    runtime.messagingReady = true;
  }
  return PythonBridge::open(runtime.operations);
}

// The builder keeps the bridge and its retries alive.
tundel::ChannelBuilder builderOn(std::shared_ptr<PythonBridge> bridge,
                                 std::shared_ptr<tundel::BridgeSendRetries> retries) {
  // Channels get the bridge by reference, so its lifetime rests on the pointer captured here.
  return [bridge, retries](tundel::DisconnectHandler onDisconnect, tundel::PacketHandler onPacket) {
    return std::make_unique<tundel::HeskBridgeBackendChannel>(*bridge, retries, std::move(onDisconnect),
                                                              std::move(onPacket));
  };
}

tundel::EmbeddedHeskBridge makeEmbeddedBridge() {
  std::shared_ptr<PythonBridge> bridge = openBridge();
  auto retries = std::make_shared<tundel::BridgeSendRetries>(bridge, nativeRuntime().clock);
  return {
      .port = bridge->port(),
      .channelBuilder = builderOn(bridge, retries),
      .dataChannelFactory = dataChannelFactory(),
      .dispose = [bridge] { bridge->close(); },
  };
}

}  // namespace

NativeRuntime& nativeRuntime() { return *instance(); }

void resetNativeRuntime() {
  NativeRuntime& runtime = nativeRuntime();
  if (runtime.protocolBridge) runtime.protocolBridge->close();
  if (runtime.exitBridge) runtime.exitBridge->close();
  tundel::embeddedBridgeFactory() = {};
  // The bridges are closed before the runtime holding them is replaced.
  instance() = std::make_unique<NativeRuntime>();
}

std::string initBridges(EnvironmentMap& environment) {
  NativeRuntime& runtime = nativeRuntime();
  runtime.protocolBridge = openBridge();
  runtime.exitBridge = openBridge();
  // Only the protocol bridge gets shared retries; channelBuilder hands the same retries to every
  // channel it builds.
  runtime.protocolRetries = std::make_shared<tundel::BridgeSendRetries>(runtime.protocolBridge, runtime.clock);

  if (runtime.operations.signalNewSession) {
    const char* keys[] = {"protocol", "exit"};
    const int64_t ports[] = {runtime.protocolBridge->port(), runtime.exitBridge->port()};
    // The key "exit" is the one the bootstrap script's session-restart hook looks up.
    runtime.operations.signalNewSession(2, keys, ports);
  }
  // Ports already present in the environment are kept.
  environment.putIfAbsent("TUNDEL_HESK_BRIDGE_PORT", std::to_string(runtime.protocolBridge->port()));
  environment.putIfAbsent("TUNDEL_HESK_BRIDGE_EXIT_PORT", std::to_string(runtime.exitBridge->port()));
  tundel::embeddedBridgeFactory() = makeEmbeddedBridge;
  return "heskbridge://" + std::to_string(runtime.protocolBridge->port());
}

tundel::ChannelBuilder channelBuilder() {
  NativeRuntime& runtime = nativeRuntime();
  // Before initBridges there is no protocol bridge, so an empty builder is returned.
  if (!runtime.protocolBridge) return {};
  return builderOn(runtime.protocolBridge, runtime.protocolRetries);
}

// Each data channel opens a fresh bridge of its own through openBridge.
std::shared_ptr<tundel::DataChannelFactory> dataChannelFactory() {
  return std::make_shared<tundel::HeskBridgeDataChannelFactory>(
      []() -> std::unique_ptr<tundel::MessageBridge> { return openBridge(); });
}

}  // namespace app
