// Shows snack bars (one at a time, the rest queued) for the scaffolds below
// it, and tells whoever showed one how it closed: through its action, its
// close icon, a swipe, hidden or removed by code, or timed out. The current
// snack bar slides in over 250 ms, stays its duration, and slides out.
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/framework/state.h"
#include "ui/material/components/snack_bar.h"

#include <functional>
#include <memory>

namespace ui::material {

enum class SnackBarClosedReason { action, dismiss, swipe, hide, remove, timeout };

namespace detail {
template <class Reason>
class MessengerQueue;
}

class ScaffoldMessengerState;

class ScaffoldMessenger final : public StatefulWidget {
 public:
  static constexpr Duration kTransitionDuration = std::chrono::milliseconds(250);

  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit ScaffoldMessenger(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  // The nearest messenger, or null.
  static ScaffoldMessengerState* maybeOf(BuildContext& context);
  const Props props;
};

class ScaffoldMessengerState final : public State<ScaffoldMessenger> {
 public:
  using OnClosed = std::function<void(SnackBarClosedReason)>;

  ~ScaffoldMessengerState() override;
  void initState() override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  // Queues the snack bar; it shows once those before it have closed.
  void showSnackBar(std::shared_ptr<const SnackBar> snackBar, OnClosed onClosed = {});
  // Slides the current one out, then reports `reason`.
  void hideCurrentSnackBar(SnackBarClosedReason reason = SnackBarClosedReason::hide);
  // Takes the current one away at once.
  void removeCurrentSnackBar(SnackBarClosedReason reason = SnackBarClosedReason::remove);
  // Drops the queue and hides the current one.
  void clearSnackBars();

  const SnackBar* currentSnackBar() const;
  // 0 (out of sight) .. 1 (fully in).
  double snackBarProgress() const;

 private:
  std::unique_ptr<detail::MessengerQueue<SnackBarClosedReason>> snackBars_;
};

// What the scaffolds below see of the messenger (rebuilt with it).
class ScaffoldMessengerScope final : public InheritedWidget {
 public:
  struct Props {
    ScaffoldMessengerState* messenger = nullptr;
    std::shared_ptr<const SnackBar> snackBar = {};
    double progress = 0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ScaffoldMessengerScope(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    const auto& o = static_cast<const ScaffoldMessengerScope&>(old).props;
    return o.snackBar != props.snackBar || o.progress != props.progress || o.messenger != props.messenger;
  }
  const Props props;
};

}  // namespace ui::material
