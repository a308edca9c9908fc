// Overlay: a stack of OverlayEntry layers over each other. Entries below
// an opaque one are not shown; those that maintain state stay built but
// offstage, with their tickers muted. Navigators keep their routes' pages
// in one; dialogs, menus, tooltips and drag feedback go into one.
// Overlay::of finds the nearest (or the root) overlay.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/navigation/overlay_entry.h"

#include <vector>

namespace ui {

class Overlay final : public StatefulWidget {
 public:
  struct Props {
    std::vector<OverlayEntryRef> initialEntries = {};
    Key key = {};
  };
  explicit Overlay(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;

  // The nearest overlay above `context` (the outermost with `root`), or null.
  static OverlayState* maybeOf(const BuildContext& context, bool root = false);
};

class OverlayState final : public State<Overlay> {
 public:
  ~OverlayState() override;
  // Inserts on top, or right below / above `anchor` (which must be in this overlay).
  void insert(OverlayEntryRef entry, const OverlayEntry* below = nullptr, const OverlayEntry* above = nullptr);
  void insertAll(const std::vector<OverlayEntryRef>& entries, const OverlayEntry* below = nullptr,
                 const OverlayEntry* above = nullptr);
  void remove(OverlayEntry& entry);
  // Puts exactly these entries in this order (bottom first); others leave.
  void rearrange(std::vector<OverlayEntryRef> entries);
  const std::vector<OverlayEntryRef>& entries() const { return entries_; }

  void initState() override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

 private:
  void adopt(OverlayEntry& entry);
  std::vector<OverlayEntryRef> entries_;
};

}  // namespace ui
