#include "app/main.h"

#include "app/main_module.h"
#include "app/tundel_generated.h"
#include "tundel/routing/deep_linking_bootstrap.h"

#include <stdexcept>

namespace app {

QCoro::Task<> main(std::vector<std::string> args) {
  tundel::TundelDeepLinkingBootstrap::install();
  MainModule& module = mainModule();
  module._args = args;

  // Iterates the live list: a hook that adds or removes an extension is a
  // programming error, reported rather than silently skipped.
  auto& extensions = tundel_generated::extensions();
  const size_t count = extensions.size();
  for (size_t i = 0; i < count; ++i) {
    if (extensions.size() != count) throw std::logic_error("Concurrent modification during iteration of extensions");
    extensions[i]->onStartup();
  }
  if (extensions.size() != count) throw std::logic_error("Concurrent modification during iteration of extensions");

  if (module.platform.mountRoot) module.platform.mountRoot(args);
  co_return;
}

}  // namespace app
