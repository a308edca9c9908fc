#include "ui/widgets/scrolling/reorderable_list_view.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/ticker.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/animation/ticker_mode.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/listener.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/scrolling/list_view.h"
#include "ui/widgets/scrolling/scroll_position.h"

#include <algorithm>

namespace ui {

namespace {

// Within this distance of an end, the list scrolls by itself.
constexpr double kAutoScrollEdge = 50;

// How long an item takes to slide into the room it moves to, or to land.
constexpr Duration kReorderAnimation = std::chrono::milliseconds(250);

// Tells the list where one item is while it is built, and slides the item
// from where it was painted into its new slot.
class ReorderableItem final : public StatefulWidget {
 public:
  struct Props {
    ReorderableListViewState* list = nullptr;
    int index = 0;
    // Its place in the list as laid out (the dragged item's at the target).
    int slot = 0;
    // While a drag lasts, the dragged item's height: a neighbour whose slot
    // changes moves by this much.
    double gap = 0;
    bool dragged = false;
    // On the drop, from where the copy was to the slot, for the item dropped.
    Offset landFrom = {};
    bool longPressDrags = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ReorderableItem(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class ReorderableItemState final : public State<ReorderableItem> {
 public:
  void initState() override {
    widget().props.list->registerItem(widget().props.index, context());
    slide_ = std::make_unique<AnimationController>(TickerMode::tickersOf(context()),
                                                   AnimationController::Options{.duration = kReorderAnimation});
    slide_->addListener([this] { setState(); });
  }
  void didUpdateWidget(const ReorderableItem& old) override {
    const auto& p = widget().props;
    // Items may swap indices: each removes only its own entry.
    if (old.props.index != p.index) old.props.list->unregisterItem(old.props.index, context());
    p.list->registerItem(p.index, context());
    // Layout moves the item at once; the paint starts where it was and slides.
    if (old.props.dragged && !p.dragged && p.landFrom != Offset{}) {
      slideFrom(p.landFrom);
    } else if (!p.dragged && p.gap > 0 && old.props.slot != p.slot) {
      slideFrom(shift() - Offset{0, (p.slot - old.props.slot) * p.gap});
    }
  }
  void dispose() override {
    widget().props.list->unregisterItem(widget().props.index, context());
    slide_.reset();
  }
  WidgetRef build(BuildContext&) override {
    const auto& p = widget().props;
    // The dragged item keeps its place (and state) but shows through its copy.
    WidgetRef child = make<Opacity>({.opacity = p.dragged ? 0.0 : 1.0, .child = p.child});
    if (p.longPressDrags) {
      GestureDetector::Props g;
      // Anywhere on the item, painted or not.
      g.behavior = HitTestBehavior::opaque;
      ReorderableListViewState* list = p.list;
      const int index = p.index;
      g.onLongPressStart = [list, index](const LongPressStartDetails& d) {
        list->startDrag(index, d.globalPosition);
      };
      g.onLongPressMoveUpdate = [list](const LongPressMoveUpdateDetails& d) { list->updateDrag(d.globalPosition); };
      g.onLongPressEnd = [list](const LongPressEndDetails&) { list->endDrag(); };
      g.onLongPressCancel = [list] { list->endDrag(); };
      g.child = std::move(child);
      child = make<GestureDetector>(std::move(g));
    }
    // Outermost, so that the item's own box keeps its slot: the list finds
    // the target from slots, not from where the items are painted.
    return Transform::translate(shift(), std::move(child));
  }

 private:
  Offset shift() const { return from_ * (1.0 - Curve::apply(Curves::easeInOut, slide_->value())); }
  void slideFrom(Offset from) {
    from_ = from;
    slide_->forward(0.0);
  }

  std::unique_ptr<AnimationController> slide_;
  Offset from_;
};

std::unique_ptr<StateBase> ReorderableItem::createState() const { return std::make_unique<ReorderableItemState>(); }

}  // namespace

std::unique_ptr<StateBase> ReorderableListView::createState() const {
  return std::make_unique<ReorderableListViewState>();
}

WidgetRef ReorderableDragStartListener::build(BuildContext& context) const {
  if (!props.enabled) return props.child;
  auto* list = context.findAncestorStateOfType<ReorderableListViewState>();
  if (!list) return props.child;
  const int index = props.index;
  // At once on the pointer down: a handle needs no long press.
  return make<Listener>(
      {.onPointerDown = [list, index](const PointerEvent& e) { list->startDrag(index, e.position); },
       .onPointerMove = [list](const PointerEvent& e) { list->updateDrag(e.position); },
       .onPointerUp = [list](const PointerEvent&) { list->endDrag(); },
       .onPointerCancel = [list](const PointerEvent&) { list->endDrag(); },
       .behavior = HitTestBehavior::opaque,
       .child = props.child});
}

ReorderableListViewState::~ReorderableListViewState() = default;

void ReorderableListViewState::initState() {
  autoScroller_ = std::make_unique<Ticker>(TickerMode::tickersOf(context()), [this](Duration) { autoScroll(); });
}

void ReorderableListViewState::dispose() {
  alive_.reset();
  autoScroller_.reset();
  if (proxy_) proxy_->remove();
  proxy_.reset();
}

void ReorderableListViewState::unregisterItem(int index, const BuildContext& item) {
  if (auto it = items_.find(index); it != items_.end() && it->second == &item) items_.erase(it);
}

// While dragging, the dragged item shows at the target and the others close up.
int ReorderableListViewState::displayToItem(int display) const {
  if (!dragIndex_) return display;
  const int d = *dragIndex_;
  if (display == target_) return d;
  const int j = display < target_ ? display : display - 1;
  return j < d ? j : j + 1;
}

int ReorderableListViewState::itemToDisplay(int item) const {
  if (!dragIndex_) return item;
  const int d = *dragIndex_;
  if (item == d) return target_;
  const int j = item < d ? item : item - 1;
  return j < target_ ? j : j + 1;
}

void ReorderableListViewState::startDrag(int index, Offset pointer) {
  if (dragIndex_ || index < 0 || index >= widget().props.itemCount) return;
  auto it = items_.find(index);
  RenderBox* box = it != items_.end() ? it->second->findRenderBox() : nullptr;
  OverlayState* overlay = Overlay::maybeOf(context());
  if (!box || !box->hasSize() || !overlay) return;
  const Offset corner = box->localToGlobal({});
  grab_ = pointer - corner;
  pointer_ = pointer;
  draggedSize_ = box->size();
  setState([&] {
    dragIndex_ = index;
    target_ = index;
    landing_ = {};
  });
  Offset origin;
  if (RenderBox* o = overlay->context().findRenderBox()) origin = o->localToGlobal({});
  proxy_ = OverlayEntry::create({.builder = [this, origin,
                                             alive = std::weak_ptr<bool>(alive_)](BuildContext& c) -> WidgetRef {
    if (alive.expired() || !dragIndex_) return nullptr;
    const Offset at = pointer_ - grab_ - origin;
    return make<Positioned>({.left = at.dx,
                             .top = at.dy,
                             .width = draggedSize_.width,
                             .height = draggedSize_.height,
                             .child = make<IgnorePointer>({.child = widget().props.itemBuilder(c, *dragIndex_)})});
  }});
  overlay->insert(proxy_);
  if (const auto fn = widget().props.onReorderStart) fn(index);
}

void ReorderableListViewState::updateDrag(Offset pointer) {
  if (!dragIndex_) return;
  // Along the list only; the copy stays in its column.
  pointer_ = {pointer_.dx, pointer.dy};
  if (proxy_) proxy_->markNeedsBuild();
  updateTarget();
  RenderBox* list = listKey_.currentRenderBox();
  if (!list) return;
  const Rect r = list->globalRect();
  const bool atEdge = pointer.dy < r.top + kAutoScrollEdge || pointer.dy > r.bottom - kAutoScrollEdge;
  if (atEdge && !autoScroller_->isActive()) autoScroller_->start();
  if (!atEdge && autoScroller_->isActive()) autoScroller_->stop();
}

void ReorderableListViewState::autoScroll() {
  RenderBox* list = listKey_.currentRenderBox();
  ScrollController& c = controller();
  if (!dragIndex_ || !list || c.positions().size() != 1) return;
  const Rect r = list->globalRect();
  const ScrollMetrics m = c.position().metrics();
  double delta = 0;
  if (pointer_.dy < r.top + kAutoScrollEdge) delta = -widget().props.autoScrollerVelocityScalar;
  if (pointer_.dy > r.bottom - kAutoScrollEdge) delta = widget().props.autoScrollerVelocityScalar;
  const double next = std::clamp(m.pixels + delta, m.minScrollExtent, m.maxScrollExtent);
  if (next == m.pixels) return;
  c.position().jumpTo(next);
  updateTarget();
}

void ReorderableListViewState::updateTarget() {
  if (!dragIndex_) return;
  // The target counts the other items whose middle is above the pointer:
  // those not built lie before the first built one or after the last.
  int firstDisplay = -1;
  int above = 0;
  for (const auto& [index, item] : items_) {
    if (index == *dragIndex_) continue;
    const int display = itemToDisplay(index);
    if (firstDisplay < 0 || display < firstDisplay) firstDisplay = display;
    RenderBox* box = item->findRenderBox();
    if (box && box->hasSize() && box->globalRect().center().dy < pointer_.dy) ++above;
  }
  if (firstDisplay < 0) return;
  const int unbuiltAbove = firstDisplay - (target_ < firstDisplay ? 1 : 0);
  const int target = std::clamp(unbuiltAbove + above, 0, widget().props.itemCount - 1);
  if (target != target_) setState([&] { target_ = target; });
}

void ReorderableListViewState::endDrag() {
  if (!dragIndex_) return;
  const int from = *dragIndex_;
  const int to = target_;
  autoScroller_->stop();
  if (proxy_) proxy_->remove();
  proxy_.reset();
  // The item shows again in its slot, starting where its copy was.
  Offset landFrom;
  if (auto it = items_.find(from); it != items_.end()) {
    if (RenderBox* box = it->second->findRenderBox(); box && box->hasSize()) {
      landFrom = pointer_ - grab_ - box->localToGlobal({});
    }
  }
  setState([&] {
    dragIndex_.reset();
    landing_ = {to, landFrom};
  });
  // Copies: the callbacks rebuild the owner.
  const auto onReorder = widget().props.onReorder;
  const auto onEnd = widget().props.onReorderEnd;
  if (to != from && onReorder) {
    // The owner moves the item as asked: so do the indices the keys are
    // known at, so that every item keeps its element after the rebuild.
    for (auto& [key, index] : keyIndex_) {
      if (index == from) index = to;
      else if (from < index && index <= to) --index;
      else if (to <= index && index < from) ++index;
    }
    onReorder(from, to > from ? to + 1 : to);
  }
  if (onEnd) onEnd(to);
}

WidgetRef ReorderableListViewState::build(BuildContext&) {
  const ReorderableListView::Props& p = widget().props;
  const int header = p.header ? 1 : 0;
  const int count = p.itemCount + header + (p.footer ? 1 : 0);
  auto builder = [this, header](BuildContext& c, int display) -> WidgetRef {
    const ReorderableListView::Props& props = widget().props;
    if (header && display == 0) return props.header;
    if (display - header >= props.itemCount) return props.footer;
    const int index = displayToItem(display - header);
    WidgetRef item = props.itemBuilder ? props.itemBuilder(c, index) : nullptr;
    if (!item) return nullptr;
    // The wrapper follows the item's key; the list finds items by it.
    Key wrapperKey = SliverChildDelegate::wrapperKey(item->key());
    keyIndex_[wrapperKey] = index;
    const int slot = display - header;
    return make<ReorderableItem>({.list = this,
                                  .index = index,
                                  .slot = slot,
                                  .gap = dragIndex_ ? draggedSize_.height : 0.0,
                                  .dragged = dragIndex_ == index,
                                  .landFrom = landing_.slot == slot ? landing_.from : Offset{},
                                  .longPressDrags = props.buildDefaultDragHandles,
                                  .child = item,
                                  .key = std::move(wrapperKey)});
  };
  // Items follow their keys when the order changes (their state stays).
  auto find = [this, header](const Key& key) -> std::optional<int> {
    auto it = keyIndex_.find(key);
    if (it == keyIndex_.end()) return std::nullopt;
    return itemToDisplay(it->second) + header;
  };
  return make<SizedBox>(
      {.child = make<ListView>(
           {.controller = &controller(), .itemBuilder = builder, .itemCount = count, .findChildIndex = find}),
       .key = listKey_});
}

}  // namespace ui
