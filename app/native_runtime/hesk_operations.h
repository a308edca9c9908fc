// The runtime host's native operations as the client calls them. The
// optional ones may be missing from a host library; the client then skips
// them (no session signal, "not initialised", no hard exit).
#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

struct HeskOperations {
  int (*initMessaging)() = nullptr;
  int (*enqueue)(int64_t port, const uint8_t* data, size_t length) = nullptr;
  void (*signalNewSession)(size_t count, const char* const* keys, const int64_t* values) = nullptr;
  int (*isPythonInitialized)() = nullptr;
  void (*hardExit)(int code) = nullptr;
};

// The operations of the hesk_bridge library linked into this executable.
HeskOperations linkedHeskOperations();

}  // namespace app
