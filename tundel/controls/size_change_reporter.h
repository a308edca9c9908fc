// SizeChangeReporter: sends a control's laid-out size as the event
// "size_change" ({"w", "h"} in logical pixels), at most once per
// "size_change_interval" milliseconds (10 by default): a size that comes
// sooner waits for the rest of the interval, and only the last one waiting
// is sent. Sizes are read after layout and sent at the end of the frame.
#pragma once

#include "tundel/models/control.h"
#include "ui/foundation/geometry.h"
#include "ui/framework/state.h"

#include <memory>
#include <optional>

namespace ui {
class TimerQueue;
}

namespace tundel {

class SizeChangeReporter final : public ui::StatefulWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit SizeChangeReporter(Props p) : ui::StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<ui::StateBase> createState() const override;
  const Props props;
};

class SizeChangeReporterState final : public ui::State<SizeChangeReporter> {
 public:
  ui::WidgetRef build(ui::BuildContext& context) override;
  void dispose() override;

 private:
  void measured(ui::Size size);
  void report(ui::Size size);
  void send(ui::Size size, int64_t nowMs);
  void cancelTimer();
  int64_t nowMs() const;

  std::optional<ui::Size> lastMeasured_;
  std::optional<ui::Size> lastSent_;
  int64_t lastSentMs_ = 0;
  std::optional<ui::Size> pending_;
  int timer_ = 0;
  ui::TimerQueue* timers_ = nullptr;  // the view's, which outlives this state
  // Callbacks scheduled for later check it: the state may be gone by then.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tundel
