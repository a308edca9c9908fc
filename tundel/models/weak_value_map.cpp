/*
 * Index from control id to control that holds only weak references. The table sits behind a shared
 * pointer, which each stored control's release hook reaches weakly, and every entry gets a fresh
 * token. set and remove clear a control's hook only while it still carries that entry's token, and
 * fire erases an entry only on the same match, so stale hooks and replaced entries leave each
 * other alone.
 */
#include "tundel/models/weak_value_map.h"

#include "tundel/models/control.h"
#include "ui/foundation/debug_print.h"

#include <string>

namespace tundel {

struct WeakValueMap::Table {
  struct Entry {
    std::weak_ptr<Control> control;
    uint64_t token = 0;
  };
  std::unordered_map<int64_t, Entry> entries;
};

namespace {
// Tokens are unique across maps, so a hook can never match another map's entry.
uint64_t nextToken = 1;
}  // namespace

WeakValueMap::WeakValueMap() : table_(std::make_shared<Table>()) {}

// Live controls keep hooks pointing at the table; they expire with it.
WeakValueMap::~WeakValueMap() = default;

void WeakValueMap::set(int64_t key, const std::shared_ptr<Control>& control) {
  if (!control) return;
  auto it = table_->entries.find(key);
  if (it != table_->entries.end()) {
    if (auto old = it->second.control.lock(); old && old->releaseHook_.token == it->second.token)
      old->releaseHook_ = {};
  }
  // Tokens start at 1, so a cleared hook's zero token matches no entry.
  const uint64_t token = nextToken++;
  table_->entries[key] = {control, token};
  control->releaseHook_ = {table_, key, token};
}

std::shared_ptr<Control> WeakValueMap::get(int64_t key) const {
  auto it = table_->entries.find(key);
  // An entry whose control has expired but whose hook has not yet fired reads as null.
  return it == table_->entries.end() ? nullptr : it->second.control.lock();
}

bool WeakValueMap::remove(int64_t key) {
  ui::debugPrint("WeakValueMap.remove: " + std::to_string(key));
  auto it = table_->entries.find(key);
  if (it == table_->entries.end()) return false;
  if (auto control = it->second.control.lock(); control && control->releaseHook_.token == it->second.token)
    control->releaseHook_ = {};
  table_->entries.erase(it);
  return true;
}

size_t WeakValueMap::size() const { return table_->entries.size(); }

void WeakValueMapHook::fire() {
  auto t = table.lock();
  // The map was destroyed first, so there is nothing left to erase.
  if (!t) return;
  auto it = t->entries.find(key);
  // A token mismatch means the key now holds a later entry, which stays.
  if (it == t->entries.end() || it->second.token != token) return;
  t->entries.erase(it);
  ui::debugPrint("WeakValueMap.finalizer: " + std::to_string(key));
}

}  // namespace tundel
