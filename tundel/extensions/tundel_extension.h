// TundelExtension: what an extension contributes to the client. The session
// holds the application's extensions followed by the core extension; lookups
// take the first answer. Widget, service and icon lookups join this
// interface with the widget factory.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tundel {

class TundelExtension {
 public:
  virtual ~TundelExtension() = default;
  // A short name for diagnostics.
  virtual std::string name() const = 0;
  // Called once per extension, in list order, before the application starts.
  virtual void onStartup() {}
};

using TundelExtensionList = std::vector<std::shared_ptr<TundelExtension>>;

}  // namespace tundel
