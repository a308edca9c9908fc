// Applying a patch: read the tree index once, then run each operation against
// the containers its nodes resolve to, notifying after each one. A failure
// stops the patch; what was applied before it stays.
#include "tundel/models/control_patch.h"

#include "tundel/models/control_session.h"
#include "tundel/models/control_tree_p.h"
#include "tundel/models/tree_bounds_p.h"
#include "tundel/protocol/protocol_limits.h"
#include "ui/foundation/debug_print.h"

#include <algorithm>
#include <charconv>

namespace tundel {

// Any other code ends up as unknown, and so does a non-integer code; apply turns unknown into a
// PatchError that names the code.
OperationType operationTypeFromCode(int64_t code) {
  switch (code) {
    case 0: return OperationType::replace;
    case 1: return OperationType::add;
    case 2: return OperationType::remove;
    case 3: return OperationType::move;
    default: return OperationType::unknown;
  }
}

namespace {

// List positions arrive as integers, or as map keys turned into text.
std::optional<size_t> parsePosition(std::string_view text) {
  // Accepts digits only: "12" and "012" give 12, while "-1", "+1", "1 " and a number past size_t
  // give nothing, because from_chars takes no sign for an unsigned type and the parse must reach
  // the text's end.
  size_t position = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return position;
}

std::optional<size_t> positionOf(const Value& key) {
  // A negative integer gives no position, so listPosition reports it as out of range.
  if (auto i = key.asInt()) return *i >= 0 ? std::optional<size_t>(static_cast<size_t>(*i)) : std::nullopt;
  if (auto s = key.asString()) return parsePosition(*s);
  return std::nullopt;
}

// An integer key 7 becomes "7"; any other kind of value gives nothing, which callers report as an
// invalid key.
std::optional<std::string> mapKeyOf(const Value& key) {
  if (auto s = key.asString()) return *s;
  if (auto i = key.asInt()) return std::to_string(*i);
  return std::nullopt;
}

// Two keys that both read as positions compare as numbers, so "01" and "1" match; otherwise they
// compare as text.
bool sameKey(const std::string& a, const std::string& b) {
  auto pa = parsePosition(a);
  auto pb = parsePosition(b);
  return pa && pb ? *pa == *pb : a == b;
}

}  // namespace

// Stores the nodes in pre-order, each with the position of its parent. Example: [0, {"a": [1],
// "b": [2, {"0": [3]}]}] stores the root at 0, "a" at 1, "b" at 2, and "0" at 3 with parent 2,
// when the map lists "a" before "b".
PatchTreeIndex::PatchTreeIndex(const Value& index) {
  // A work list instead of recursion, in the order recursion would read.
  struct Pending {
    const Value* node;
    size_t parent;
    const std::string* key;  // the key leading to the node; null for the root
  };
  std::vector<Pending> work{{&index, kNoParent, nullptr}};
  while (!work.empty()) {
    const Pending pending = work.back();
    work.pop_back();
    const ValueList* items = pending.node->asList();
    if (!items || items->empty() || !items->front().isInt())
      throw PatchError("Invalid patch tree index node: " + pending.node->debugString());
    // The check comes before the push, so at most maxPatchTreeNodes nodes are ever stored.
    if (nodes_.size() >= ProtocolLimits::maxPatchTreeNodes)
      throw PatchError("Patch tree index has more than " + std::to_string(ProtocolLimits::maxPatchTreeNodes) +
                       " nodes");
    const size_t position = nodes_.size();
    nodes_.push_back({pending.parent, pending.key ? *pending.key : std::string()});
    byNumber_[*items->front().asInt()] = position;
    const ValueMap* children = items->size() >= 2 ? (*items)[1].asMap() : nullptr;
    if (!children) continue;
    // Children are pushed in reverse, so the stack pops them in the map's own order.
    for (auto it = children->end(); it != children->begin();) {
      --it;
      work.push_back({&it->second, position, &it->first});
    }
  }
}

PatchPath PatchTreeIndex::path(int64_t number) const {
  PatchPath path;
  auto it = byNumber_.find(number);
  if (it == byNumber_.end()) return path;
  // Climbs the parent links, collecting each key up to but not including the root's, then reverses
  // them; for node 3 of the example above this gives ["b", "0"].
  for (size_t at = it->second; nodes_[at].parent != kNoParent; at = nodes_[at].parent) path.push_back(nodes_[at].key);
  std::reverse(path.begin(), path.end());
  return path;
}

// Runs a patch's operations against the live tree. Each operation resolves its nodes anew, so it
// sees the changes made by the operations before it.
struct PatchApplier {
  ControlRef root;
  ControlSession& session;
  PatchTreeIndex nodes;

  [[noreturn]] static void fail(const std::string& message) { throw PatchError(message); }

  PatchPath pathOf(const Value& node, const Value& operation) const {
    if (!node.isInt() || !nodes.contains(*node.asInt()))
      fail("Unknown patch tree node " + node.debugString() + " in operation: " + operation.debugString());
    return nodes.path(*node.asInt());
  }

  // Walks the node's path from the patched control. Shared plain containers
  // on the way are unshared, so edits never show through other copies.
  PatchTarget resolve(const Value& node, const Value& operation) const {
    // Example: for the path ["items", "2"], where items is a list of maps, the slot after "items"
    // is the list at nesting 1, the slot after "2" is item 2 at nesting 2, and the result is that
    // item's map at nesting 3.
    const PatchPath path = pathOf(node, operation);
    ControlRef owner = root;
    Control* atControl = root.get();  // the current value is this control...
    Value* slot = nullptr;            // ...or the value in this slot
    size_t nesting = 1;               // of the container holding the slot
    auto unresolved = [&](const std::string& key) {
      fail("Patch path does not resolve at \"" + key + "\" for node " + node.debugString() + " of " +
           detail::controlLabel(*root));
    };
    // A control met inside a value becomes the new owner, and nesting counts again from that
    // control's own properties.
    auto enterControlInSlot = [&] {
      owner = *slot->asControl();
      atControl = owner.get();
      nesting = 1;
    };
    for (const std::string& key : path) {
      // A control in the slot is entered only when a further key, or the end of the path, needs
      // its properties.
      if (!atControl && slot->isControl()) enterControlInSlot();
      if (atControl) {
        slot = atControl->properties_.find(key);
        atControl = nullptr;
        if (!slot) unresolved(key);
      } else if (ValueMap* map = slot->mutableMap()) {
        ++nesting;
        slot = map->find(key);
        if (!slot) unresolved(key);
      } else if (ValueList* list = slot->mutableList()) {
        ++nesting;
        auto position = parsePosition(key);
        // The position must name an existing item; unresolved throws, so the index below is never
        // out of range.
        if (!position || *position >= list->size()) unresolved(key);
        slot = &(*list)[*position];
      } else {
        unresolved(key);
      }
    }
    if (!atControl && slot->isControl()) enterControlInSlot();
    if (atControl) return {&atControl->properties_, nullptr, owner, true, 1};
    if (ValueMap* map = slot->mutableMap()) return {map, nullptr, owner, false, nesting + 1};
    if (ValueList* list = slot->mutableList()) return {nullptr, list, owner, false, nesting + 1};
    // A node that ends on any other kind of value gives no container, and each operation then
    // fails with its own message.
    return {nullptr, nullptr, owner, false, nesting + 1};
  }

  // Refuses, before anything changes, a value that would make the tree
  // deeper than its bounds.
  static void checkDepth(const PatchTarget& target, const Value& value, const Value& operation) {
    const std::string excess = detail::depthExcess(*target.owner, target.nesting, value);
    if (!excess.empty()) fail("Patch operation refused, " + excess + ": " + operationLabel(operation));
  }

  // Refuses an operation that would grow the container past its bound; a
  // map grows only by a new key.
  static void checkRoom(const PatchTarget& target, const std::string* key, const Value& operation) {
    // Callers pass a list target only when the list will gain an item; a replace within a list
    // never comes here.
    if (target.list && target.list->size() >= ProtocolLimits::maxListItems)
      fail("Patch operation refused, the list already holds " + std::to_string(target.list->size()) +
           " items: " + operationLabel(operation));
    if (target.map && key && target.map->size() >= ProtocolLimits::maxMapKeys && !target.map->contains(*key))
      fail("Patch operation refused, the map already holds " + std::to_string(target.map->size()) +
           " keys: " + operationLabel(operation));
  }

  // The operation without its value, which may be large.
  static std::string operationLabel(const Value& operation) {
    // Keeps at most the code, node and key, and adds an ellipsis when a value follows, so a large
    // value never floods the message.
    const ValueList& op = *operation.asList();
    std::string label = "[";
    for (size_t i = 0; i < op.size() && i < 3; ++i) label += (i ? ", " : "") + op[i].debugString();
    return label + (op.size() > 3 ? ", ...]" : "]");
  }

  static std::string mapKey(const PatchTarget& target, const Value& key, const Value& operation) {
    auto text = mapKeyOf(key);
    if (!text) fail("Invalid patch key " + key.debugString() + " in operation: " + operation.debugString());
    if (target.isControlProperties && (*text == "_i" || *text == "_c"))
      fail("Patch cannot change " + *text + " of a control: " + operation.debugString());
    return *text;
  }

  // A position below `end`: the list's length to address an item, one more
  // to insert.
  static size_t listPosition(const ValueList& list, const Value& key, size_t end, const Value& operation) {
    auto position = positionOf(key);
    if (!position || *position >= end)
      fail("List position " + key.debugString() + " out of range (length " + std::to_string(list.size()) +
           ") in operation: " + operation.debugString());
    return *position;
  }

  static const ValueList& items(const Value& operation, size_t count) {
    const ValueList& list = *operation.asList();
    // The counts include the code: replace and add need [code, node, key, value], remove needs
    // [code, node, key], and move needs [code, from node, from key, to node, to key].
    if (list.size() < count) fail("Patch operation is missing arguments: " + operation.debugString());
    return list;
  }

  Value transformed(const Value& value, const PatchTarget& target) const {
    return detail::transformValue(value, session, target.owner);
  }

  // On a map this sets the key, adding it when absent, subject to the room check; on a list the
  // position must already exist. Depth is checked first, so a refused value changes nothing.
  void replace(const Value& operation) {
    const ValueList& op = items(operation, 4);
    PatchTarget target = resolve(op[1], operation);
    if (target.map || target.list) checkDepth(target, op[3], operation);
    if (target.map) {
      std::string key = mapKey(target, op[2], operation);
      checkRoom(target, &key, operation);
      target.map->set(std::move(key), transformed(op[3], target));
    } else if (target.list) {
      size_t position = listPosition(*target.list, op[2], target.list->size(), operation);
      (*target.list)[position] = transformed(op[3], target);
    } else {
      fail("Replace operation can be applied to lists or maps: " + operation.debugString());
    }
    target.owner->notify();
    // The parent check runs only for a string key on the control's own properties; an integer key
    // skips it.
    if (op[2].isString() && target.isControlProperties) target.owner->notifyParentIfPropertyChanged(*op[2].asString());
  }

  // On a map, add behaves like replace; on a list it inserts the value and shifts later items,
  // after the position, room and depth checks have passed.
  void add(const Value& operation) {
    const ValueList& op = items(operation, 4);
    PatchTarget target = resolve(op[1], operation);
    if (target.map || target.list) checkDepth(target, op[3], operation);
    if (target.map) {
      std::string key = mapKey(target, op[2], operation);
      checkRoom(target, &key, operation);
      target.map->set(std::move(key), transformed(op[3], target));
    } else if (target.list) {
      size_t position = listPosition(*target.list, op[2], target.list->size() + 1, operation);
      checkRoom(target, nullptr, operation);
      Value value = transformed(op[3], target);
      target.list->insert(target.list->begin() + static_cast<ptrdiff_t>(position), std::move(value));
    } else {
      fail("Add operation can be applied to lists or maps: " + operation.debugString());
    }
    target.owner->notify();
  }

  void remove(const Value& operation) {
    const ValueList& op = items(operation, 3);
    PatchTarget target = resolve(op[1], operation);
    Value removed;  // released after the container is consistent again
    if (target.list) {
      size_t position = listPosition(*target.list, op[2], target.list->size(), operation);
      removed = std::move((*target.list)[position]);
      target.list->erase(target.list->begin() + static_cast<ptrdiff_t>(position));
    } else if (target.map) {
      std::string key = mapKey(target, op[2], operation);
      if (Value* value = target.map->find(key)) removed = std::move(*value);
      target.map->remove(key);
    } else {
      fail("Remove operation can be applied to lists or maps: " + operation.debugString());
    }
    // Dropped here, before notify, so listeners run after this patch's hold on the removed subtree
    // is gone.
    removed = Value();
    target.owner->notify();
  }

  void move(const Value& operation) {
    const ValueList& op = items(operation, 5);
    // Both nodes resolve before anything changes, so a bad destination leaves the source in place.
    PatchTarget from = resolve(op[1], operation);
    PatchTarget to = resolve(op[3], operation);

    // A value moved into its own subtree would hold itself.
    PatchPath movedPath = pathOf(op[1], operation);
    auto fromKey = mapKeyOf(op[2]);
    if (!fromKey) fail("Invalid patch key " + op[2].debugString() + " in operation: " + operation.debugString());
    movedPath.push_back(*fromKey);
    const PatchPath toPath = pathOf(op[3], operation);
    if (toPath.size() >= movedPath.size() &&
        std::equal(movedPath.begin(), movedPath.end(), toPath.begin(), sameKey))
      fail("Move operation cannot move a value into itself: " + operation.debugString());

    // Only a move to a deeper place can break a bound; checking walks the
    // moved subtree, so a move within one level skips it.
    const bool deeper = to.nesting > from.nesting || to.owner->depth() > from.owner->depth();
    Value moved;
    if (from.list && to.list) {
      size_t source = listPosition(*from.list, op[2], from.list->size(), operation);
      // Within one list the item is erased first, so the destination range shrinks by one.
      // Example: a 4-item list accepts destinations 0 to 3 for a move within it, and 0 to 4 for a
      // move in from another list.
      size_t lengthAfter = to.list->size() - (from.list == to.list ? 1 : 0);
      size_t destination = listPosition(*to.list, op[4], lengthAfter + 1, operation);
      if (deeper) checkDepth(to, (*from.list)[source], operation);
      // A move within one list or map leaves its size unchanged, so only a move into another
      // container needs room.
      if (from.list != to.list) checkRoom(to, nullptr, operation);
      moved = std::move((*from.list)[source]);
      from.list->erase(from.list->begin() + static_cast<ptrdiff_t>(source));
      reparent(moved, to.owner);
      to.list->insert(to.list->begin() + static_cast<ptrdiff_t>(destination), std::move(moved));
    } else if (from.map && to.map) {
      std::string sourceKey = mapKey(from, op[2], operation);
      std::string destinationKey = mapKey(to, op[4], operation);
      Value* value = from.map->find(sourceKey);
      // A missing source key fails before any change; a list source is checked by listPosition
      // instead.
      if (!value) fail("Move source key \"" + sourceKey + "\" not found in operation: " + operation.debugString());
      if (deeper) checkDepth(to, *value, operation);
      if (from.map != to.map) checkRoom(to, &destinationKey, operation);
      moved = std::move(*value);
      from.map->remove(sourceKey);
      reparent(moved, to.owner);
      to.map->set(std::move(destinationKey), std::move(moved));
    } else {
      fail("Move operation can only be applied to lists or maps: " + operation.debugString());
    }
    // Owners are compared by id, so a move within one control notifies it once, and the
    // destination owner is always notified last.
    if (from.owner->id() != to.owner->id()) from.owner->notify();
    to.owner->notify();
  }

  // A moved control now belongs to the control that holds its new container.
  static void reparent(const Value& value, const ControlRef& owner) {
    if (auto control = value.asControl()) {
      (*control)->setParent(owner);
    } else if (auto map = value.asMap()) {
      for (const auto& entry : *map) reparent(entry.second, owner);
    } else if (auto list = value.asList()) {
      for (const Value& item : *list) reparent(item, owner);
    }
  }

  // Item 0 is the tree index, so operations start at 1; an operation that is not a list, or has a
  // non-integer code, counts as unknown and ends the patch.
  void apply(const ValueList& patch) {
    for (size_t i = 1; i < patch.size(); ++i) {
      const Value& operation = patch[i];
      const ValueList* op = operation.asList();
      const Value& code = op && !op->empty() ? op->front() : nullValue();
      OperationType type = code.isInt() ? operationTypeFromCode(*code.asInt()) : OperationType::unknown;
      switch (type) {
        case OperationType::replace: replace(operation); break;
        case OperationType::add: add(operation); break;
        case OperationType::remove: remove(operation); break;
        case OperationType::move: move(operation); break;
        case OperationType::unknown: fail("Unknown patch operation: " + code.debugString());
      }
    }
  }
};

void Control::applyPatch(const Value& patch) {
  ui::debugPrint([&] {
    return "Control(" + std::to_string(id_) + ").applyPatch: " + patch.debugString() + ", shouldNotify = true";
  });
  const ValueList* list = patch.asList();
  if (!list || list->size() < 2) throw PatchError("Patch must be a list with at least 2 elements: tree_index, operation");
  // Held for the whole patch: a listener or an edit must not free the control
  // under the running operations.
  ControlRef self = shared_from_this();
  // The tree index is read in full before any operation runs, so a malformed index fails with the
  // tree unchanged.
  PatchApplier applier{self, backend(), PatchTreeIndex(list->front())};
  applier.apply(*list);
}

}  // namespace tundel
