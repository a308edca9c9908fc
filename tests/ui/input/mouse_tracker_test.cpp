// The mouse tracker on its own: regions recorded for a device are told
// apart by identity, not by address.
#include "ui/input/mouse_tracker.h"
#include "ui/rendering/render_hit_test_behavior.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace ui {
namespace {

class LoggingRegion final : public RenderProxyBoxWithHitTestBehavior, public MouseTrackerAnnotation {
 public:
  LoggingRegion(std::string name, std::vector<std::string>& log)
      : RenderProxyBoxWithHitTestBehavior(HitTestBehavior::opaque), name_(std::move(name)), log_(&log) {}
  void onMouseEnter(const PointerEvent&) override { log_->push_back(name_ + " enter"); }
  void onMouseExit(const PointerEvent&) override { log_->push_back(name_ + " exit"); }
  MouseCursor mouseCursor() const override { return SystemMouseCursor::click; }
  bool validForMouseTracker() const override { return true; }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A region destroyed under a still mouse and a new one built at the same
// address (allocators reuse freed blocks of the same size): the new one has
// not seen the pointer yet, so it hears enter.
TEST(MouseTrackerRegions, RegionBuiltWhereADestroyedOneWasHearsEnter) {
  std::vector<std::string> log;
  LoggingRegion* current = nullptr;
  MouseTracker tracker([&](Offset position) {
    HitTestResult result;
    if (current) result.add(*current, position);
    return result;
  });
  PointerEvent hover;
  hover.type = PointerEventType::hover;
  hover.kind = PointerDeviceKind::mouse;
  hover.device = 1;
  hover.position = {10, 10};

  alignas(LoggingRegion) unsigned char storage[sizeof(LoggingRegion)];
  current = new (storage) LoggingRegion("old", log);
  tracker.updateWithEvent(hover);
  current->~LoggingRegion();
  current = new (storage) LoggingRegion("new", log);
  tracker.updateAllDevices();
  tracker.deviceLeft(1);
  current->~LoggingRegion();
  EXPECT_EQ(log, (std::vector<std::string>{"old enter", "new enter", "new exit"}));
}

}  // namespace
}  // namespace ui
