/*
 * Shows an overlay's entries in a Stack, each inside a host widget keyed by the entry so its state
 * follows the entry when the order changes. The host puts a rebuild callback into the entry, which
 * markNeedsBuild calls. Changing opaque or maintainState instead rebuilds the whole overlay, since
 * that decides which entries are shown. OverlayState holds the list bottom first, and each entry
 * points back to its overlay; adopt keeps an entry in one overlay, once.
 */
#include "ui/widgets/navigation/overlay.h"

#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/effects/offstage.h"
#include "ui/widgets/layout/stack.h"

#include <algorithm>

namespace ui {

// ---- the entry

void OverlayEntry::setOpaque(bool opaque) {
  // An unchanged value is a no-op; otherwise the overlay rebuilds, since what shows below this
  // entry depends on it.
  if (opaque == options_.opaque) return;
  options_.opaque = opaque;
  if (overlay_) overlay_->setState();
}

void OverlayEntry::setMaintainState(bool maintainState) {
  if (maintainState == options_.maintainState) return;
  options_.maintainState = maintainState;
  if (overlay_) overlay_->setState();
}

void OverlayEntry::markNeedsBuild() {
  // Does nothing until a host has shown the entry.
  if (rebuild_) rebuild_();
}

void OverlayEntry::remove() {
  if (overlay_) overlay_->remove(*this);
}

// ---- the widget that shows one entry, keyed by it so its state follows it

class OverlayEntryHost final : public StatefulWidget {
 public:
  struct Props {
    OverlayEntryRef entry;
    bool offstage = false;
  };
  // Keyed by the entry's address, so a host that moves within the stack keeps its state.
  explicit OverlayEntryHost(Props p) : StatefulWidget(ObjectKey(p.entry.get())), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class OverlayEntryHostState final : public State<OverlayEntryHost> {
 public:
  void initState() override { attach(); }
  // Re-attached on every update, so the callback always points at the live state.
  void didUpdateWidget(const OverlayEntryHost&) override { attach(); }
  void dispose() override {
    // Cleared so that a markNeedsBuild after disposal does nothing.
    if (widget().props.entry->rebuild_) widget().props.entry->rebuild_ = nullptr;
  }
  WidgetRef build(BuildContext& context) override {
    const bool offstage = widget().props.offstage;
    WidgetRef content = widget().props.entry->build(context);
    // Positioned content places itself in the overlay; the rest fills it.
    WidgetList children;
    if (content) children.push_back(std::move(content));
    // An offstage entry stays built, but it is not shown and its tickers are muted.
    return make<TickerMode>({.enabled = !offstage,
                             .child = make<Offstage>({.offstage = offstage,
                                                      .child = make<Stack>({.fit = StackFit::expand,
                                                                            .children = std::move(children)})})});
  }

 private:
  void attach() {
    widget().props.entry->rebuild_ = [this] { setState(); };
  }
};

std::unique_ptr<StateBase> OverlayEntryHost::createState() const { return std::make_unique<OverlayEntryHostState>(); }

// ---- the overlay

std::unique_ptr<StateBase> Overlay::createState() const { return std::make_unique<OverlayState>(); }

OverlayState* Overlay::maybeOf(const BuildContext& context, bool root) {
  return root ? context.findRootAncestorStateOfType<OverlayState>() : context.findAncestorStateOfType<OverlayState>();
}

OverlayState::~OverlayState() = default;

void OverlayState::initState() {
  for (const auto& e : widget().props.initialEntries) {
    if (!e) continue;
    adopt(*e);
    entries_.push_back(e);
  }
}

void OverlayState::dispose() {
  // Entries lose their back-pointer before the list is cleared.
  for (const auto& e : entries_) e->overlay_ = nullptr;
  entries_.clear();
}

void OverlayState::adopt(OverlayEntry& entry) {
  // An entry lives in one overlay at a time.
  if (entry.overlay_ && entry.overlay_ != this) entry.overlay_->remove(entry);
  // Re-adopting an entry already here drops its old position, so inserting moves it instead of
  // duplicating it.
  if (entry.overlay_ == this) std::erase_if(entries_, [&](const OverlayEntryRef& e) { return e.get() == &entry; });
  entry.overlay_ = this;
}

void OverlayState::insert(OverlayEntryRef entry, const OverlayEntry* below, const OverlayEntry* above) {
  insertAll({std::move(entry)}, below, above);
}

void OverlayState::insertAll(const std::vector<OverlayEntryRef>& entries, const OverlayEntry* below,
                             const OverlayEntry* above) {
  for (const auto& e : entries)
    if (e) adopt(*e);
  auto at = entries_.end();
  auto find = [&](const OverlayEntry* anchor) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const OverlayEntryRef& e) { return e.get() == anchor; });
  };
  // By default entries go on top. With below they go at the anchor's index, with above just after
  // it; an anchor that is not found means the top.
  if (below) {
    at = find(below);
  } else if (above) {
    at = find(above);
    if (at != entries_.end()) ++at;
  }
  for (const auto& e : entries) {
    if (!e) continue;
    // Stepping past each inserted entry keeps their given order: [x, y] before an anchor at index
    // 2 gives x at 2, y at 3, the anchor at 4.
    at = entries_.insert(at, e);
    ++at;
  }
  if (mounted()) setState();
}

void OverlayState::remove(OverlayEntry& entry) {
  // Entries of another overlay are ignored.
  if (entry.overlay_ != this) return;
  entry.overlay_ = nullptr;
  std::erase_if(entries_, [&](const OverlayEntryRef& e) { return e.get() == &entry; });
  if (mounted()) setState();
}

void OverlayState::rearrange(std::vector<OverlayEntryRef> entries) {
  for (const auto& e : entries_) {
    const bool stays = std::any_of(entries.begin(), entries.end(), [&](const OverlayEntryRef& n) { return n == e; });
    // Only entries that leave lose their back-pointer; if the new list repeats an entry, adopt
    // keeps only its last place.
    if (!stays) e->overlay_ = nullptr;
  }
  entries_.clear();
  for (const auto& e : entries) {
    if (!e) continue;
    adopt(*e);
    entries_.push_back(e);
  }
  if (mounted()) setState();
}

WidgetRef OverlayState::build(BuildContext&) {
  // From the top down: everything until the first opaque entry shows;
  // below it only entries that maintain their state stay, offstage.
  WidgetList children;
  // Example, bottom first: [A opaque and maintaining state, B opaque, C]. C shows and B shows and
  // covers; A stays offstage, and an entry that did not maintain state would not be built at all.
  bool covered = false;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const OverlayEntryRef& e = *it;
    if (!covered) {
      children.push_back(make<OverlayEntryHost>({.entry = e, .offstage = false}));
      covered = e->opaque();
    } else if (e->maintainState()) {
      children.push_back(make<OverlayEntryHost>({.entry = e, .offstage = true}));
    }
  }
  // Back to bottom-first order, so later children paint on top.
  std::reverse(children.begin(), children.end());
  return make<Stack>({.fit = StackFit::expand, .clipBehavior = Clip::none, .children = std::move(children)});
}

}  // namespace ui
