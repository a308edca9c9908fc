/*
 * Runs one queue for snack bars and one for material banners and publishes what each one currently
 * shows through a ScaffoldMessengerScope. Both queues are made in initState from the view's
 * tickers and timers, and every change they report calls setState. The rebuild then hands the
 * current item and its 0..1 progress to the scope, and the scaffolds below read them from there.
 * The show, hide, remove and clear calls each forward to the matching queue. After dispose the
 * accessors return null or 0.
 */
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
  // The queues share the transition duration and differ only in their item type and the closed
  // reason passed fourth: timeout for snack bars, hide for banners. Each queue's callback rebuilds
  // this state so build can republish the current item and progress.
  snackBars_ = std::make_unique<detail::MessengerQueue<SnackBarClosedReason>>(
      *services.tickers, services.timers, ScaffoldMessenger::kTransitionDuration, SnackBarClosedReason::timeout,
      [this] { setState(); });
  // Banners never time out: their stay is zero.
  banners_ = std::make_unique<detail::MessengerQueue<MaterialBannerClosedReason>>(
      *services.tickers, services.timers, ScaffoldMessenger::kTransitionDuration, MaterialBannerClosedReason::hide,
      [this] { setState(); });
}

void ScaffoldMessengerState::dispose() {
  // Resetting here drops any queued items and their callbacks while the tickers and timers they
  // use still exist.
  snackBars_.reset();
  banners_.reset();
}

void ScaffoldMessengerState::showSnackBar(std::shared_ptr<const SnackBar> snackBar, OnClosed onClosed) {
  // A null snack bar is ignored and never queued.
  if (!snackBar) return;
  const SnackBar::Props& p = snackBar->props;
  // The snack bar's own duration becomes its stay in the queue, and its onVisible is forwarded so
  // the queue can call it when the bar comes into view.
  snackBars_->show({.widget = snackBar, .onClosed = std::move(onClosed), .stay = p.duration, .onVisible = p.onVisible});
}

void ScaffoldMessengerState::hideCurrentSnackBar(SnackBarClosedReason reason) { snackBars_->hide(reason); }
void ScaffoldMessengerState::removeCurrentSnackBar(SnackBarClosedReason reason) { snackBars_->remove(reason); }
void ScaffoldMessengerState::clearSnackBars() { snackBars_->clear(SnackBarClosedReason::hide); }

const SnackBar* ScaffoldMessengerState::currentSnackBar() const {
  // Only showSnackBar puts items into this queue, so the current item is always a SnackBar and the
  // downcast holds.
  return snackBars_ ? static_cast<const SnackBar*>(snackBars_->current().get()) : nullptr;
}

double ScaffoldMessengerState::snackBarProgress() const { return snackBars_ ? snackBars_->progress() : 0; }

void ScaffoldMessengerState::showMaterialBanner(std::shared_ptr<const MaterialBanner> banner,
                                                OnBannerClosed onClosed) {
  if (!banner) return;
  // No stay is set, so the banner keeps the queue's default.
  banners_->show({.widget = banner, .onClosed = std::move(onClosed), .onVisible = banner->props.onVisible});
}

void ScaffoldMessengerState::hideCurrentMaterialBanner(MaterialBannerClosedReason reason) { banners_->hide(reason); }
void ScaffoldMessengerState::removeCurrentMaterialBanner(MaterialBannerClosedReason reason) {
  banners_->remove(reason);
}
void ScaffoldMessengerState::clearMaterialBanners() { banners_->clear(MaterialBannerClosedReason::hide); }

const MaterialBanner* ScaffoldMessengerState::currentMaterialBanner() const {
  return banners_ ? static_cast<const MaterialBanner*>(banners_->current().get()) : nullptr;
}

double ScaffoldMessengerState::materialBannerProgress() const { return banners_ ? banners_->progress() : 0; }

WidgetRef ScaffoldMessengerState::build(BuildContext&) {
  // The scope's updateShouldNotify compares these pointers and progress values, so dependents
  // rebuild on each progress change, not only when the item changes.
  return make<ScaffoldMessengerScope>({
      .messenger = this,
      .snackBar = std::static_pointer_cast<const SnackBar>(snackBars_->current()),
      .progress = snackBars_->progress(),
      .banner = std::static_pointer_cast<const MaterialBanner>(banners_->current()),
      .bannerProgress = banners_->progress(),
      .child = widget().props.child,
  });
}

}  // namespace ui::material
