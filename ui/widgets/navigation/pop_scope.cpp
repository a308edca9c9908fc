/*
 * Registers each PopScope's state as a pop entry of its enclosing ModalRoute. The route asks it
 * canPop and tells it of each pop request. canPop and the callback are read from the current props
 * on each call.
 */
#include "ui/widgets/navigation/pop_scope.h"

#include "ui/widgets/navigation/modal_route.h"

namespace ui {

namespace {

class PopScopeState final : public State<PopScope>, public PopEntry {
 public:
  void didChangeDependencies() override {
    ModalRoute* route = ModalRoute::of(context());
    // Moves the registration when the enclosing route changes, so a route never holds this entry
    // twice.
    if (route == route_) return;
    if (route_) route_->removePopEntry(*this);
    route_ = route;
    if (route_) route_->addPopEntry(*this);
  }
  void dispose() override {
    if (route_) route_->removePopEntry(*this);
    route_ = nullptr;
  }
  WidgetRef build(BuildContext&) override { return widget().props.child; }

  bool canPop() const override { return widget().props.canPop; }
  void onPopInvoked(bool didPop, const std::any& result) override {
    // Copy: the callback may rebuild this widget.
    const auto fn = widget().props.onPopInvokedWithResult;
    if (fn) fn(didPop, result);
  }

 private:
  ModalRoute* route_ = nullptr;
};

}  // namespace

std::unique_ptr<StateBase> PopScope::createState() const { return std::make_unique<PopScopeState>(); }

}  // namespace ui
