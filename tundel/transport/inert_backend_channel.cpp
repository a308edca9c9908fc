/*
 * Completes the inert channel's connect immediately, opening nothing.
 */
#include "tundel/transport/inert_backend_channel.h"

namespace tundel {

QCoro::Task<> TundelInertBackendChannel::connect() { co_return; }

}  // namespace tundel
