/*
 * Registers each target in one shared LiveRegistry when constructed and removes it when destroyed,
 * so isAlive can check an address and serial pair.
 */
#include "ui/input/hit_test_target.h"

#include "ui/input/live_registry.h"

namespace ui {

namespace {
LiveRegistry& liveTargets() {
  static LiveRegistry live;
  return live;
}
}  // namespace

HitTestTarget::HitTestTarget() : serial_(liveTargets().add(this)) {}
HitTestTarget::~HitTestTarget() { liveTargets().remove(this); }
bool HitTestTarget::isAlive(const HitTestTarget* target, uint64_t serial) {
  return liveTargets().isAlive(target, serial);
}

}  // namespace ui
