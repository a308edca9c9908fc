// The embedded-Python runtime host as the client sees it. Only the
// operations the client uses so far are here; the ports, session signalling
// and program start join them with the in-process bridge.
#pragma once

#include <string>

namespace hesk {

class RuntimeHost {
 public:
  virtual ~RuntimeHost() = default;
  // Prepares the packaged Python application and returns its directory.
  // Throws std::runtime_error when it cannot.
  virtual std::string prepareApp() = 0;
};

// The packaged program lives in the folder "app" beside the executable.
class BundledRuntimeHost final : public RuntimeHost {
 public:
  std::string prepareApp() override;
};

}  // namespace hesk
