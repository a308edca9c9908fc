// Shows snack bars and material banners (one of each at a time, the rest
// queued) for the scaffolds below it, and tells whoever showed one how it
// closed: through an action or close icon, a swipe, hidden or removed by
// code, or (snack bars) timed out. The current snack bar slides in over
// 250 ms, stays its duration, and slides out; a banner slides down below
// the app bar and stays until hidden.
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/framework/state.h"
#include "ui/material/components/material_banner.h"
#include "ui/material/components/snack_bar.h"

#include <functional>
#include <memory>

namespace ui::material {

enum class SnackBarClosedReason { action, dismiss, swipe, hide, remove, timeout };
enum class MaterialBannerClosedReason { dismiss, swipe, hide, remove };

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
  using OnBannerClosed = std::function<void(MaterialBannerClosedReason)>;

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

  // The same for material banners, which stay until hidden.
  void showMaterialBanner(std::shared_ptr<const MaterialBanner> banner, OnBannerClosed onClosed = {});
  void hideCurrentMaterialBanner(MaterialBannerClosedReason reason = MaterialBannerClosedReason::hide);
  void removeCurrentMaterialBanner(MaterialBannerClosedReason reason = MaterialBannerClosedReason::remove);
  void clearMaterialBanners();
  const MaterialBanner* currentMaterialBanner() const;
  double materialBannerProgress() const;

 private:
  std::unique_ptr<detail::MessengerQueue<SnackBarClosedReason>> snackBars_;
  std::unique_ptr<detail::MessengerQueue<MaterialBannerClosedReason>> banners_;
};

// What the scaffolds below see of the messenger (rebuilt with it).
class ScaffoldMessengerScope final : public InheritedWidget {
 public:
  struct Props {
    ScaffoldMessengerState* messenger = nullptr;
    std::shared_ptr<const SnackBar> snackBar = {};
    double progress = 0;
    std::shared_ptr<const MaterialBanner> banner = {};
    double bannerProgress = 0;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ScaffoldMessengerScope(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    const auto& o = static_cast<const ScaffoldMessengerScope&>(old).props;
    return o.snackBar != props.snackBar || o.progress != props.progress || o.messenger != props.messenger ||
           o.banner != props.banner || o.bannerProgress != props.bannerProgress;
  }
  const Props props;
};

}  // namespace ui::material
