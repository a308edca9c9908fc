// The embedded-Python runtime host as the client sees it: the application
// directory and the program start. The native messaging operations are C
// functions (hesk_bridge.h); the interpreter itself is python_runtime.h.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hesk {

class RuntimeHost {
 public:
  virtual ~RuntimeHost() = default;
  // Prepares the packaged Python application and returns its directory.
  // Throws std::runtime_error when it cannot.
  virtual std::string prepareApp() = 0;
  // Starts the program file with the environment and the bootstrap script;
  // does not wait for it.
  virtual void runProgram(const std::string& programFile,
                          const std::vector<std::pair<std::string, std::string>>& environment,
                          const std::string& bootstrapScript) = 0;
};

// The packaged program lives in a folder, by default "app" beside the
// executable; it runs in this process's embedded interpreter.
class BundledRuntimeHost final : public RuntimeHost {
 public:
  BundledRuntimeHost() = default;
  explicit BundledRuntimeHost(std::string appDir) : appDir_(std::move(appDir)) {}
  std::string prepareApp() override;
  void runProgram(const std::string& programFile, const std::vector<std::pair<std::string, std::string>>& environment,
                  const std::string& bootstrapScript) override;

 private:
  std::string appDir_;
};

}  // namespace hesk
