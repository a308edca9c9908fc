/*
 * Implements TickerMode through a private inherited scope. Each TickerMode state owns a TickerHost
 * made under the enclosing host, and TickerModeScope publishes that host with its effective
 * enabled flag. Descendants read the flag with of, which subscribes to changes. They fetch the
 * host with tickersOf, which does not subscribe and falls back to the view's tickers when no scope
 * is above.
 */
#include "ui/widgets/animation/ticker_mode.h"

#include "ui/framework/inherited_widget.h"
#include "ui/framework/view_services.h"

namespace ui {

namespace {

class TickerModeScope final : public InheritedWidget {
 public:
  struct Props {
    TickerHost* host = nullptr;
    bool enabled = true;
    WidgetRef child = {};
  };
  explicit TickerModeScope(Props p) : InheritedWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // Dependents are notified only when the flag or the host changes.
  bool updateShouldNotify(const InheritedWidget& old) const override {
    const auto& o = static_cast<const TickerModeScope&>(old).props;
    return o.enabled != props.enabled || o.host != props.host;
  }
  const Props props;
};

class TickerModeState final : public State<TickerMode> {
 public:
  void initState() override {
    // Under the enclosing TickerMode (or the view), so that muting nests.
    host_ = std::make_unique<TickerHost>(TickerMode::tickersOf(context()));
  }
  // Runs when the outer scope changes, so the combined flag follows it.
  void didChangeDependencies() override { update(); }
  void didUpdateWidget(const TickerMode&) override { update(); }
  WidgetRef build(BuildContext&) override {
    return make<TickerModeScope>({.host = host_.get(), .enabled = enabled_, .child = widget().props.child});
  }

 private:
  void update() {
    const auto* outer = context().dependOnInheritedWidgetOfExactType<TickerModeScope>();
    // The published flag combines this widget's setting with the outer scope's. A subtree under a
    // disabled TickerMode therefore reads as disabled even when enabled here.
    enabled_ = widget().props.enabled && (!outer || outer->props.enabled);
    // Only this widget's own flag mutes the host. Muting from outer TickerModes comes through the
    // parent host it was created under.
    host_->setMuted(!widget().props.enabled);
  }
  std::unique_ptr<TickerHost> host_;
  bool enabled_ = true;
};

}  // namespace

std::unique_ptr<StateBase> TickerMode::createState() const { return std::make_unique<TickerModeState>(); }

bool TickerMode::of(BuildContext& context) {
  const auto* scope = context.dependOnInheritedWidgetOfExactType<TickerModeScope>();
  return !scope || scope->props.enabled;
}

TickerHost& TickerMode::tickersOf(const BuildContext& context) {
  const auto* scope = context.getInheritedWidgetOfExactType<TickerModeScope>();
  if (scope && scope->props.host) return *scope->props.host;
  return *ViewServices::of(context).tickers;
}

}  // namespace ui
