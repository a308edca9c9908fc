// Merging an update into a control: nested maps merge key by key, a map that
// names the control already held under its key merges into that control, and
// anything else replaces the old value.
#include "tundel/models/control.h"

#include "tundel/models/control_tree_p.h"
#include "tundel/models/tree_bounds_p.h"
#include "tundel/protocol/protocol_limits.h"
#include "ui/foundation/debug_print.h"

#include <algorithm>
#include <unordered_set>

namespace tundel {

struct PropertyMerger {
  ControlSession& session;
  std::vector<std::string> changedPaths;
  std::vector<ControlRef> toNotify;
  std::unordered_set<int64_t> toNotifyIds;  // keeps the check per change constant

  // Null, booleans, numbers and strings compare by value (an absent key reads
  // as null); anything else received is new even when equal in content.
  static bool sameScalar(const Value* old, const Value& incoming) {
    const Value& current = old ? *old : nullValue();
    if (current.isNumber() && incoming.isNumber()) {
      if (current.isInt() && incoming.isInt()) return *current.asInt() == *incoming.asInt();
      return current.toDouble() == incoming.toDouble();
    }
    switch (incoming.type()) {
      case Value::Type::Null:
      case Value::Type::Bool:
      case Value::Type::String: return current == incoming;
      default: return false;
    }
  }

  // `nesting`: levels of lists and maps from the owner's properties (1) to
  // `target`.
  void merge(ValueMap& target, const ValueMap& props, const ControlRef& owner, const std::string& prefix,
             size_t nesting) {
    for (const auto& [key, incoming] : props) {
      const std::string path = prefix.empty() ? key : prefix + "." + key;
      Value* old = target.find(key);
      const ValueMap* incomingMap = incoming.asMap();

      // 1. Map into map: merge in place, same owner. A map that is a control
      // ("_c") is never merged into plain data: it replaces it below.
      if (old && old->isMap() && incomingMap && !incomingMap->contains("_c")) {
        merge(*old->mutableMap(), *incomingMap, owner, path, nesting + 1);
        continue;
      }
      // 2. A map naming the control already held here merges into it.
      if (old && incomingMap) {
        if (auto held = old->asControl(); held && (*incomingMap)["_i"].isInt() &&
                                          *(*incomingMap)["_i"].asInt() == (*held)->id()) {
          ControlRef control = *held;
          merge(control->properties_, *incomingMap, control, path, 1);
          continue;
        }
      }
      // 3. Unchanged scalar; 4. structural keys are never stored.
      if (sameScalar(old, incoming)) continue;
      if (key == "_i" || key == "_c") continue;

      // 5. Replace, unless the value would make the tree too deep; the old
      // subtree goes when the last holder lets go.
      if (const std::string excess = detail::depthExcess(*owner, nesting, incoming); !excess.empty()) {
        ui::debugPrint("Update of " + path + " refused, " + excess);
        continue;
      }
      if (!old && target.size() >= ProtocolLimits::maxMapKeys) {
        ui::debugPrint("Update of " + path + " refused, the map already holds " + std::to_string(target.size()) +
                       " keys");
        continue;
      }
      target.set(key, detail::transformValue(incoming, session, owner));
      changedPaths.push_back(path);
      if (toNotifyIds.insert(owner->id()).second) toNotify.push_back(owner);
    }
  }
};

bool Control::update(const ValueMap& props, bool shouldNotify) {
  ControlRef self = shared_from_this();
  PropertyMerger merger{backend(), {}, {}, {}};
  merger.merge(properties_, props, self, "", 1);
  if (shouldNotify) {
    for (const ControlRef& control : merger.toNotify) control->notify();
  }
  const auto& names = parentNotifyingProperties();
  for (const std::string& path : merger.changedPaths) {
    if (std::find(names.begin(), names.end(), path) != names.end()) {
      notifyParentIfPropertyChanged(path);
      break;
    }
  }
  return !merger.changedPaths.empty();
}

}  // namespace tundel
