// Tickers call back once per frame with the time elapsed since they started,
// driven by the view's frame scheduler. A TickerHost (one per view) mutes
// all its tickers while the window is hidden: no frames are requested, and
// on unmuting the elapsed time has moved on, so animations catch up. A host
// made under another one (TickerMode, for a covered route's subtree) is
// muted on its own or whenever its parent is.
// Next: animation_controller.h.
#pragma once

#include "ui/animation/forward.h"
#include "ui/scheduler/frame_scheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace ui {

class TickerHost {
 public:
  explicit TickerHost(FrameScheduler& scheduler) : scheduler_(&scheduler) {}
  explicit TickerHost(TickerHost& parent);
  ~TickerHost();
  TickerHost(const TickerHost&) = delete;
  TickerHost& operator=(const TickerHost&) = delete;

  FrameScheduler& scheduler() const { return *scheduler_; }
  void setMuted(bool muted);
  // Muted itself or through a parent.
  bool muted() const { return muted_ || (parent_ && parent_->muted()); }
  int activeTickerCount() const;

 private:
  friend class Ticker;
  // Starts or stops the tickers' frames after muted() changed.
  void applyMuted();
  FrameScheduler* scheduler_;
  bool muted_ = false;
  std::set<Ticker*> tickers_;
  TickerHost* parent_ = nullptr;
  std::set<TickerHost*> children_;
};

class Ticker {
 public:
  using TickFn = std::function<void(Duration elapsed)>;
  Ticker(TickerHost& host, TickFn onTick);
  ~Ticker();
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  // Starts counting at the next frame; elapsed is measured from that frame.
  void start();
  // Stops; no further ticks.
  void stop();
  bool isActive() const { return active_; }
  bool isTicking() const { return active_ && !host_->muted(); }
  // Takes over the start time of another ticker (so a hand-over keeps time).
  void absorbTicker(Ticker& other);

 private:
  friend class TickerHost;
  void scheduleTick();
  void unscheduleTick();
  void tick(Duration timestamp);

  TickerHost* host_;
  TickFn onTick_;
  bool active_ = false;
  int callbackId_ = 0;
  std::optional<Duration> startTime_;
  // Frame callbacks hold a weak reference: the scheduler may already have
  // taken a callback for this frame when the ticker is destroyed.
  std::shared_ptr<Ticker*> self_ = std::make_shared<Ticker*>(this);
};

}  // namespace ui
