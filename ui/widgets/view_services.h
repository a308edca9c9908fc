// The per-view services widgets reach through their context: input
// (gesture binding, timers), animation (ticker host) and focus. The view
// root puts one ViewServices above the app; it never changes for a view,
// so looking it up subscribes to nothing.
#pragma once

#include "ui/widgets/inherited_widget.h"

namespace ui {

class GestureBinding;
class TickerHost;
class TimerQueue;
class FocusManager;

struct ViewServicesData {
  GestureBinding* gestures = nullptr;
  TickerHost* tickers = nullptr;
  TimerQueue* timers = nullptr;
  FocusManager* focus = nullptr;
};

class ViewServices final : public InheritedWidget {
 public:
  struct Props {
    ViewServicesData data = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ViewServices(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget&) const override { return false; }

  // The services of the view `context` lives in; throws std::logic_error
  // when the tree was not built by a view root (a misuse, not bad input).
  static const ViewServicesData& of(const BuildContext& context);
  static const ViewServicesData* maybeOf(const BuildContext& context);
  const Props props;
};

}  // namespace ui
