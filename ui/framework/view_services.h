// The per-view services widgets reach through their context: input
// (gesture binding, timers), animation (ticker host) and focus. The view
// root registers them for its build owner, so a lookup costs no element in
// the tree and never subscribes to anything.
#pragma once

#include "ui/animation/forward.h"
#include "ui/focus/forward.h"
#include "ui/foundation/key.h"
#include "ui/framework/forward.h"
#include "ui/gestures/forward.h"
#include "ui/input/forward.h"

namespace ui {

struct ViewServicesData {
  GestureBinding* gestures = nullptr;
  TickerHost* tickers = nullptr;
  TimerQueue* timers = nullptr;
  FocusManager* focus = nullptr;
};

class ViewServices {
 public:
  // The services of the view `context` lives in; throws std::logic_error
  // when the tree was not built by a view root (a misuse, not bad input).
  static const ViewServicesData& of(const BuildContext& context);
  static const ViewServicesData* maybeOf(const BuildContext& context);
  // For view roots: the services of the tree `owner` builds (null removes).
  static void registerOwner(const BuildOwner* owner, const ViewServicesData* data);
};

}  // namespace ui
