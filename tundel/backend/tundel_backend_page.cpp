// Page measurements (size, media, brightness, window events) and the idle
// wait of an embedded application.
#include "tundel/backend/tundel_backend.h"

#include "tundel/backend/tundel_backend_p.h"
#include "ui/foundation/debug_print.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace tundel {
namespace {

// A number as the size line shows it: integral values with one decimal.
std::string numberText(double value) {
  char buffer[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", value);
  }
  return buffer;
}

}  // namespace

// --- Page measurements ---

QCoro::Task<> TundelBackend::updatePageSize(ui::Size size, ControlRef control) {
  return SessionCoroutines::updatePageSize(weak(), size, control ? std::move(control) : page_);
}

QCoro::Task<> SessionCoroutines::updatePageSize(std::weak_ptr<TundelBackend> weak, ui::Size size,
                                                ControlRef control) {
  auto self = weak.lock();
  if (!self) co_return;
  // 1-3. Record the size, send it, and tell the page once it is registered.
  ui::debugPrint("Page size updated: Size(" + numberText(size.width) + ", " + numberText(size.height) + ")");
  self->pageSize_ = size;
  const int64_t id = control->id();
  control.reset();
  const ValueMap sizeMap{{"width", size.width}, {"height", size.height}};
  self->updateControl(id, sizeMap);
  if (self->registrationCompleted_) self->triggerControlEventById(id, "resize", sizeMap);

  // 4. The window state follows every resize.
  std::shared_ptr<WindowStateSource> source = self->options_.windowStateSource;
  self.reset();
  const WindowState state = co_await source->windowState();
  self = weak.lock();
  if (!self || self->disposed_) co_return;
  ui::debugPrint("Window state updated: " + state.toString());
  if (ControlRef window = self->page_->child("window", false)) {
    self->updateControl(window->id(), state.toMap());
    self->triggerControlEvent(*window, "event", ValueMap{{"type", "resized"}});
  }

  // 5. The registration may go ahead now.
  self->completeRegistrationGate();
  self->notifyListeners();
}

void TundelBackend::updateMedia(const PageMediaData& media, ControlRef control) {
  if (!control) control = page_;
  const ValueMap mediaMap = media.toMap();
  ui::debugPrint([&] { return "Page media updated: " + Value(mediaMap).debugString(); });
  media_ = media;
  updateControl(control->id(), ValueMap{{"media", mediaMap}});
  if (registrationCompleted_) triggerControlEvent(*control, "media_change", mediaMap);
  notifyListeners();
}

void TundelBackend::updateBrightness(ui::Brightness brightness) {
  const char* name = brightness == ui::Brightness::dark ? "dark" : "light";
  ui::debugPrint(std::string("Platform brightness updated: ") + name);
  platformBrightness_ = brightness;
  updateControl(kPageId, ValueMap{{"platform_brightness", name}});
  triggerControlEvent(*page_, "platform_brightness_change", name);
  notifyListeners();
}

void TundelBackend::onWindowEvent(const std::string& name, const WindowState& state) {
  ui::debugPrint("Window event - " + name + ": " + state.toString());
  ControlRef window = page_->child("window", false);
  if (!window) return;
  updateControl(window->id(), state.toMap());
  triggerControlEvent(*window, "event", ValueMap{{"type", name}});
  notifyListeners();
}

// --- Idle wait ---

QCoro::Task<ValueMap> TundelBackend::waitIdle(int64_t idleMs, int64_t timeoutMs) {
  // 1. Only an embedded application can be waited for.
  if (!options_.controlId || !parentIfAlive()) {
    auto refused = std::make_shared<IdleWaiter>(idleMs);
    refused->complete("error", "wait_idle is only available for embedded apps.");
    return IdleWaiter::awaitResult(std::move(refused));
  }
  // 2. A newer wait replaces the pending one.
  if (idleWaiter_) completeIdle(idleWaiter_, "timeout");

  // 3. The new waiter and its time-out.
  auto waiter = std::make_shared<IdleWaiter>(idleMs);
  idleWaiter_ = waiter;
  std::weak_ptr<TundelBackend> weakSelf = weak();
  std::weak_ptr<IdleWaiter> weakWaiter = waiter;
  waiter->timeoutTimer = options_.clock->startTimer(std::chrono::milliseconds(timeoutMs), [weakSelf, weakWaiter] {
    auto self = weakSelf.lock();
    if (auto w = weakWaiter.lock(); w && self) self->completeIdle(w, "timeout");
  });

  // 4. An application that already failed is not going to settle.
  if (!isLoading_ && !error_.empty()) completeIdle(waiter, "error", error_);
  return IdleWaiter::awaitResult(std::move(waiter));
}

void TundelBackend::restartIdleTimer() {
  std::shared_ptr<IdleWaiter> waiter = idleWaiter_;
  if (!waiter) return;
  std::weak_ptr<TundelBackend> weakSelf = weak();
  std::weak_ptr<IdleWaiter> weakWaiter = waiter;
  // Replacing the timer cancels the previous one.
  waiter->idleTimer = options_.clock->startTimer(std::chrono::milliseconds(waiter->idleMs()), [weakSelf, weakWaiter] {
    auto self = weakSelf.lock();
    auto w = weakWaiter.lock();
    if (!self || !w || self->idleWaiter_ != w) return;
    // Settled: complete once the settled tree has been drawn.
    self->options_.frameSignal->scheduleFrame([weakSelf, weakWaiter] {
      auto self = weakSelf.lock();
      if (auto w = weakWaiter.lock(); w && self) self->completeIdle(w, "idle");
    });
  });
}

void TundelBackend::completeIdle(std::shared_ptr<IdleWaiter> waiter, const std::string& status,
                                 const std::optional<std::string>& error) {
  // The slot is cleared first: whoever awaits the result may start a new wait.
  if (idleWaiter_ == waiter) idleWaiter_.reset();
  waiter->complete(status, error);
}

void TundelBackend::failIdleWait(const std::string& error) {
  if (idleWaiter_) completeIdle(idleWaiter_, "error", error);
}

}  // namespace tundel
