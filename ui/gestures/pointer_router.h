// Routes each pointer's events to whoever tracks that pointer (recognisers
// after they accepted a down), independent of hit testing. Routes added or
// removed during a dispatch take effect safely.
#pragma once

#include "ui/foundation/matrix4.h"
#include "ui/input/forward.h"

#include <functional>
#include <map>
#include <vector>

namespace ui {

class PointerRouter {
 public:
  using Route = std::function<void(const PointerEvent&)>;
  // `owner` identifies the route for removal (one route per owner and pointer).
  void addRoute(int pointer, const void* owner, Route route, Matrix4 transform = {});
  void removeRoute(int pointer, const void* owner);
  // Calls the pointer's routes (event transformed by each route's transform).
  void route(const PointerEvent& event);

 private:
  struct Entry {
    const void* owner;
    Route route;
    Matrix4 transform;
  };
  std::map<int, std::vector<Entry>> routes_;
};

}  // namespace ui
