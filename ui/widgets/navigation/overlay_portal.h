// OverlayPortal: a child that shows something in the nearest overlay
// while its controller says so (a menu, a tooltip, a dropdown list). The
// overlay child is built again whenever the portal rebuilds, and leaves
// with the portal.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/navigation/overlay_entry.h"

#include <functional>

namespace ui {

class OverlayPortalState;

class OverlayPortalController {
 public:
  ~OverlayPortalController();
  void show();
  void hide();
  void toggle() { isShowing() ? hide() : show(); }
  bool isShowing() const { return showing_; }

 private:
  friend class OverlayPortalState;
  OverlayPortalState* portal_ = nullptr;
  bool showing_ = false;
};

class OverlayPortal final : public StatefulWidget {
 public:
  struct Props {
    // Owned by the caller; it must outlive the portal.
    OverlayPortalController* controller = nullptr;
    std::function<WidgetRef(BuildContext&)> overlayChildBuilder = {};
    // Into the root overlay instead of the nearest one.
    bool rootOverlay = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit OverlayPortal(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class OverlayPortalState final : public State<OverlayPortal> {
 public:
  void initState() override;
  void didUpdateWidget(const OverlayPortal& old) override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;
  void setShowing(bool showing);

 private:
  void attach(OverlayPortalController* controller);
  OverlayEntryRef entry_;
  OverlayPortalController* controller_ = nullptr;
  // Expires with this state: the entry may be built once more after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
