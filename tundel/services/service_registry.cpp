#include "tundel/services/service_registry.h"

#include "ui/foundation/debug_print.h"

#include <exception>
#include <iterator>
#include <set>

namespace tundel {

ServiceRegistry::ServiceRegistry(const TundelExtensionList& extensions, ControlRef registry)
    : extensions_(extensions), registry_(std::move(registry)) {
  ui::debugPrint([&] { return "Init service registry: " + std::to_string(registry_->id()); });
  listener_ = registry_->addListener([this] { synchronise(); });
  synchronise();
}

ServiceRegistry::~ServiceRegistry() {
  registry_->removeListener(listener_);
  // Latest id first, the same order every time.
  while (!bindings_.empty()) bindings_.erase(std::prev(bindings_.end()));
}

TundelService* ServiceRegistry::service(int64_t id) const {
  const auto it = bindings_.find(id);
  return it == bindings_.end() ? nullptr : &it->second->service();
}

void ServiceRegistry::synchronise() {
  // 1. The visible services now listed.
  const std::vector<ControlRef> children = registry_->children("_services");
  ui::debugPrint([&] { return "_onServicesUpdated(" + std::to_string(children.size()) + ")"; });

  // 2. New ones get their service; one that fails is left out and tried
  // again next time, and the others still start.
  std::set<int64_t> listed;
  for (const ControlRef& child : children) {
    listed.insert(child->id());
    if (bindings_.count(child->id())) continue;
    try {
      bindings_.emplace(child->id(), std::make_unique<ServiceBinding>(extensions_, child));
    } catch (const std::exception& error) {
      ui::debugPrint("Error creating service " + child->type() + "(" + std::to_string(child->id()) +
                     "): " + error.what());
    }
  }

  // 3. Those no longer listed are disposed.
  std::erase_if(bindings_, [&](const auto& entry) { return !listed.count(entry.first); });
}

}  // namespace tundel
