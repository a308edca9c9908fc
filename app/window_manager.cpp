#include "app/window_manager.h"

#include <QWindow>

namespace app {

QCoro::Task<> QWindowManager::ensureInitialized() { co_return; }

QCoro::Task<> QWindowManager::waitUntilReadyToShow(std::function<QCoro::Task<>()> onReady) {
  // The host creates the window before the entry runs, so it is ready now.
  if (onReady) co_await onReady();
}

QCoro::Task<> QWindowManager::show() {
  if (window_) window_->show();
  co_return;
}

QCoro::Task<> QWindowManager::focus() {
  if (window_) window_->requestActivate();
  co_return;
}

}  // namespace app
