// Which objects of one kind are still alive, by address and serial. Input
// keeps raw pointers across events (hit paths, hovered regions); checking
// the pair means neither a destroyed object nor a new one built at its
// address is taken for the one recorded. UI thread only.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace ui {

class LiveRegistry {
 public:
  // Registers `object` and returns its serial (never handed out again).
  uint64_t add(const void* object);
  void remove(const void* object);
  // Whether the object that got `serial` is still the one at `object`.
  bool isAlive(const void* object, uint64_t serial) const;

 private:
  std::unordered_map<const void*, uint64_t> live_;
  uint64_t nextSerial_ = 1;
};

}  // namespace ui
