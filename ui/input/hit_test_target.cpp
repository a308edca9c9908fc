#include "ui/input/hit_test_target.h"

#include <unordered_map>

namespace ui {

namespace {
std::unordered_map<const HitTestTarget*, uint64_t>& liveTargets() {
  static std::unordered_map<const HitTestTarget*, uint64_t> live;
  return live;
}
uint64_t nextSerial = 1;
}  // namespace

HitTestTarget::HitTestTarget() : serial_(nextSerial++) { liveTargets()[this] = serial_; }
HitTestTarget::~HitTestTarget() { liveTargets().erase(this); }
bool HitTestTarget::isAlive(const HitTestTarget* target, uint64_t serial) {
  const auto it = liveTargets().find(target);
  return it != liveTargets().end() && it->second == serial;
}

}  // namespace ui
