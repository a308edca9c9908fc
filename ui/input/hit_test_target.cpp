#include "ui/input/hit_test_target.h"

#include <unordered_set>

namespace ui {

namespace {
std::unordered_set<const HitTestTarget*>& liveTargets() {
  static std::unordered_set<const HitTestTarget*> live;
  return live;
}
}  // namespace

HitTestTarget::HitTestTarget() { liveTargets().insert(this); }
HitTestTarget::~HitTestTarget() { liveTargets().erase(this); }
bool HitTestTarget::isAlive(const HitTestTarget* target) { return liveTargets().count(target) != 0; }

}  // namespace ui
