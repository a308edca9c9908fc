/*
 * Keeps the process's single bridge-factory hook, created empty on first use.
 */
#include "tundel/transport/embedded_bridge.h"

namespace tundel {

EmbeddedBridgeFactory& embeddedBridgeFactory() {
  static EmbeddedBridgeFactory factory;
  return factory;
}

}  // namespace tundel
