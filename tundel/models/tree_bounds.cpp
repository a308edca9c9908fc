#include "tundel/models/tree_bounds_p.h"

#include "tundel/models/control_tree_p.h"
#include "tundel/protocol/protocol_limits.h"

#include <algorithm>
#include <vector>

namespace tundel::detail {
namespace {

// How far a value reaches: levels of controls in it, and the nesting of
// lists and maps above its first controls.
struct Reach {
  size_t controlLevels = 0;
  size_t nesting = 0;
};

// Walked with a work list: the value may be as deep as what it is checked
// against.
Reach reachOf(const Value& value) {
  struct Item {
    const Value* value;
    size_t controls;  // controls above it within `value`
    size_t nesting;   // containers above it since the last control
  };
  Reach reach;
  std::vector<Item> work{{&value, 0, 0}};
  while (!work.empty()) {
    const Item item = work.back();
    work.pop_back();
    const Value& v = *item.value;
    if (const auto* control = v.asControl()) {
      reach.controlLevels = std::max(reach.controlLevels, item.controls + 1);
      for (const auto& entry : (*control)->properties()) work.push_back({&entry.second, item.controls + 1, 1});
    } else if (const ValueMap* map = v.asMap()) {
      const bool isControl = map->contains("_c");
      const size_t controls = item.controls + (isControl ? 1 : 0);
      if (isControl) reach.controlLevels = std::max(reach.controlLevels, controls);
      else if (item.controls == 0) reach.nesting = std::max(reach.nesting, item.nesting + 1);
      for (const auto& entry : *map) work.push_back({&entry.second, controls, isControl ? 1 : item.nesting + 1});
    } else if (const ValueList* list = v.asList()) {
      if (item.controls == 0) reach.nesting = std::max(reach.nesting, item.nesting + 1);
      for (const Value& entry : *list) work.push_back({&entry, item.controls, item.nesting + 1});
    }
  }
  return reach;
}

}  // namespace

std::string depthExcess(const Control& owner, size_t nesting, const Value& value) {
  if (!value.isList() && !value.isMap() && !value.isControl()) return {};  // the common case, at no cost
  const Reach reach = reachOf(value);
  if (reach.controlLevels > 0 && owner.depth() + reach.controlLevels > ProtocolLimits::maxControlDepth)
    return "controls would nest deeper than " + std::to_string(ProtocolLimits::maxControlDepth) + " levels under " +
           controlLabel(owner);
  if (nesting + reach.nesting > ProtocolLimits::maxNestingDepth)
    return "lists and maps would nest deeper than " + std::to_string(ProtocolLimits::maxNestingDepth) +
           " levels in " + controlLabel(owner);
  return {};
}

}  // namespace tundel::detail
