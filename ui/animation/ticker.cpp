/*
 * Keeps a tree of hosts and the tickers registered with each. Effective muting is inherited down
 * the tree, and applyMuted cancels or requests frame callbacks to match it. A ticker holds at most
 * one pending frame callback, tracked by callbackId_. Each tick records the start time on its
 * first frame, reports the elapsed time and schedules the next frame unless it has stopped, been
 * destroyed or been muted.
 */
#include "ui/animation/ticker.h"

namespace ui {

TickerHost::TickerHost(TickerHost& parent) : scheduler_(parent.scheduler_), parent_(&parent) {
  parent.children_.insert(this);
}

TickerHost::~TickerHost() {
  for (Ticker* t : tickers_) {
    t->unscheduleTick();
    // Nulling host_ makes the ticker's later destructor and start() do nothing instead of touching
    // a freed host.
    t->host_ = nullptr;
  }
  // Children become roots, and their own muted_ flag alone decides from then on.
  for (TickerHost* c : children_) c->parent_ = nullptr;
  if (parent_) parent_->children_.erase(this);
}

void TickerHost::setMuted(bool muted) {
  if (muted_ == muted) return;
  // Work happens only when the effective state flips. For example, muting a child whose parent is
  // already muted changes nothing it runs.
  const bool was = this->muted();
  muted_ = muted;
  if (was != this->muted()) applyMuted();
}

void TickerHost::applyMuted() {
  const bool m = muted();
  for (Ticker* t : tickers_) {
    // Inactive tickers stay unscheduled either way; start() schedules them later.
    if (!t->active_) continue;
    if (m) t->unscheduleTick();
    else t->scheduleTick();
  }
  // Children muted on their own do not change.
  for (TickerHost* c : children_)
    if (!c->muted_) c->applyMuted();
}

int TickerHost::activeTickerCount() const {
  int n = 0;
  for (const Ticker* t : tickers_) n += t->active_ ? 1 : 0;
  return n;
}

Ticker::Ticker(TickerHost& host, TickFn onTick) : host_(&host), onTick_(std::move(onTick)) {
  host_->tickers_.insert(this);
}

Ticker::~Ticker() {
  if (!host_) return;
  unscheduleTick();
  host_->tickers_.erase(this);
}

void Ticker::start() {
  if (!host_) return;
  active_ = true;
  // An empty start time means the first tick's timestamp becomes time zero.
  startTime_.reset();
  // Started while a frame is being built (an implicit animation retargeted
  // in build): time counts from this frame, as the change is shown in it.
  const SchedulerPhase phase = host_->scheduler().phase();
  if (phase == SchedulerPhase::persistentCallbacks || phase == SchedulerPhase::postFrameCallbacks) {
    startTime_ = host_->scheduler().currentFrameTimestamp();
  }
  if (!host_->muted()) scheduleTick();
}

void Ticker::stop() {
  active_ = false;
  startTime_.reset();
  unscheduleTick();
}

void Ticker::absorbTicker(Ticker& other) {
  if (other.active_) {
    startTime_ = other.startTime_;
    active_ = true;
    // The other ticker's start time is copied, so the elapsed time continues across the hand-over
    // instead of restarting at zero.
    if (host_ && !host_->muted()) scheduleTick();
    other.stop();
  }
}

void Ticker::scheduleTick() {
  // A nonzero id means a frame is already requested, so repeated calls never stack callbacks.
  if (callbackId_ || !host_) return;
  std::weak_ptr<Ticker*> weak = self_;
  callbackId_ = host_->scheduler().scheduleFrameCallback([weak](Duration t) {
    if (auto self = weak.lock()) (*self)->tick(t);
  });
}

void Ticker::unscheduleTick() {
  if (callbackId_ && host_) host_->scheduler().cancelFrameCallback(callbackId_);
  callbackId_ = 0;
}

void Ticker::tick(Duration timestamp) {
  // The callback that called this has fired, so the id no longer names a pending request.
  callbackId_ = 0;
  if (!active_) return;
  if (!startTime_) startTime_ = timestamp;
  // The callback may stop or even destroy this ticker.
  std::weak_ptr<Ticker*> weak = self_;
  // The callback is copied, so the function stays alive even if the call destroys this ticker and
  // its onTick_.
  const TickFn fn = onTick_;
  fn(timestamp - *startTime_);
  // The weak pointer is checked first, because once it has expired every member read would touch a
  // destroyed object.
  if (weak.expired() || !active_ || !host_ || host_->muted()) return;
  scheduleTick();
}

}  // namespace ui
