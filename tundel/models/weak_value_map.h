// WeakValueMap: the session's index from control id to control. It never owns
// a control: each entry is a weak reference plus a release token, and the
// control's release hook drops the entry when the control goes away.
// Read next: control.h (the hook side), control_session.h (the owner).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace tundel {

class Control;

class WeakValueMap {
 public:
  WeakValueMap();
  ~WeakValueMap();
  WeakValueMap(const WeakValueMap&) = delete;
  WeakValueMap& operator=(const WeakValueMap&) = delete;

  // Stores `control` under `key`. An existing entry under the key has its
  // release hook cancelled first, so releasing the old control later leaves
  // the new entry alone. A null control is ignored. A control carries one
  // hook: storing it a second time (another key or map) moves the hook, and
  // the earlier entry merely expires.
  void set(int64_t key, const std::shared_ptr<Control>& control);

  // The live control under `key`, or null when there is none or it is gone.
  std::shared_ptr<Control> get(int64_t key) const;
  bool contains(int64_t key) const { return get(key) != nullptr; }

  // Drops the entry and cancels its hook; writes "WeakValueMap.remove: <key>".
  // Returns whether there was an entry.
  bool remove(int64_t key);

  // Number of entries (every entry's control is alive between releases).
  size_t size() const;

  // Shared with the release hooks of stored controls so that a hook firing
  // after the map is gone does nothing.
  struct Table;

 private:
  std::shared_ptr<Table> table_;
};

// What a stored control keeps to remove its own entry when released.
struct WeakValueMapHook {
  std::weak_ptr<WeakValueMap::Table> table;
  int64_t key = 0;
  uint64_t token = 0;

  // Removes the entry if it is still the one this hook was made for.
  void fire();
};

}  // namespace tundel
