#include "tundel/backend/session_clock.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace tundel {
namespace {

class QtSessionTimer final : public SessionTimer {
 public:
  QtSessionTimer(std::chrono::milliseconds delay, std::function<void()> fire) : timer_(new QTimer()) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    // The callback owns itself, so this object may be destroyed while it runs.
    QObject::connect(timer_, &QTimer::timeout, timer_, [fire = std::move(fire)] { fire(); });
    // QTimer takes an int; longer delays than it can hold are clamped.
    timer_->start(static_cast<int>(std::clamp<int64_t>(delay.count(), 0, INT_MAX)));
  }
  // The QTimer may be the one emitting right now: it goes on the next turn.
  ~QtSessionTimer() override {
    timer_->stop();
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
    timer_->deleteLater();
  }

 private:
  QTimer* timer_;
};

}  // namespace

int64_t QtSessionClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

std::unique_ptr<SessionTimer> QtSessionClock::startTimer(std::chrono::milliseconds delay,
                                                         std::function<void()> fire) {
  return std::make_unique<QtSessionTimer>(delay, std::move(fire));
}

}  // namespace tundel
