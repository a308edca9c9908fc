/*
 * Maps live addresses to serials drawn from a counter starting at 1. An object is alive only while
 * its address still maps to its own serial.
 */
#include "ui/input/live_registry.h"

namespace ui {

uint64_t LiveRegistry::add(const void* object) {
  const uint64_t serial = nextSerial_++;
  live_[object] = serial;
  return serial;
}

void LiveRegistry::remove(const void* object) { live_.erase(object); }

bool LiveRegistry::isAlive(const void* object, uint64_t serial) const {
  const auto it = live_.find(object);
  return it != live_.end() && it->second == serial;
}

}  // namespace ui
