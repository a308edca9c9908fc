#include "ui/material/components/scaffold_messenger.h"

#include "ui/framework/build_context.h"
#include "ui/framework/view_services.h"
#include "ui/material/components/detail/messenger_queue.h"

namespace ui::material {

ScaffoldMessengerState* ScaffoldMessenger::maybeOf(BuildContext& context) {
  return context.findAncestorStateOfType<ScaffoldMessengerState>();
}

std::unique_ptr<StateBase> ScaffoldMessenger::createState() const {
  return std::make_unique<ScaffoldMessengerState>();
}

ScaffoldMessengerState::~ScaffoldMessengerState() = default;

void ScaffoldMessengerState::initState() {
  const ViewServicesData& services = ViewServices::of(context());
  snackBars_ = std::make_unique<detail::MessengerQueue<SnackBarClosedReason>>(
      *services.tickers, services.timers, ScaffoldMessenger::kTransitionDuration, SnackBarClosedReason::timeout,
      [this] { setState(); });
}

void ScaffoldMessengerState::dispose() {
  snackBars_.reset();
}

void ScaffoldMessengerState::showSnackBar(std::shared_ptr<const SnackBar> snackBar, OnClosed onClosed) {
  if (!snackBar) return;
  const SnackBar::Props& p = snackBar->props;
  snackBars_->show({.widget = snackBar, .onClosed = std::move(onClosed), .stay = p.duration, .onVisible = p.onVisible});
}

void ScaffoldMessengerState::hideCurrentSnackBar(SnackBarClosedReason reason) { snackBars_->hide(reason); }
void ScaffoldMessengerState::removeCurrentSnackBar(SnackBarClosedReason reason) { snackBars_->remove(reason); }
void ScaffoldMessengerState::clearSnackBars() { snackBars_->clear(SnackBarClosedReason::hide); }

const SnackBar* ScaffoldMessengerState::currentSnackBar() const {
  return snackBars_ ? static_cast<const SnackBar*>(snackBars_->current().get()) : nullptr;
}

double ScaffoldMessengerState::snackBarProgress() const { return snackBars_ ? snackBars_->progress() : 0; }

WidgetRef ScaffoldMessengerState::build(BuildContext&) {
  return make<ScaffoldMessengerScope>({
      .messenger = this,
      .snackBar = std::static_pointer_cast<const SnackBar>(snackBars_->current()),
      .progress = snackBars_->progress(),
      .child = widget().props.child,
  });
}

}  // namespace ui::material
