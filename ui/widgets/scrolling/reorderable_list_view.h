// ReorderableListView: a lazy list whose items the user drags into a new
// order. A drag starts with a long press on an item (the default handles),
// or at once from a ReorderableDragStartListener inside it (a drag handle).
// While it lasts, a copy of the item follows the pointer in the overlay, the
// others make room where it would land, and the list scrolls by itself
// when the pointer nears either end. On the drop, onReorder(old, new) gets
// the item's index and the index to insert it at in the old list (one past
// its place when it moved down). Every item needs a key.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/scrolling/scroll_controller.h"
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ui {

class ReorderableListView final : public StatefulWidget {
 public:
  struct Props {
    SliverChildDelegate::Builder itemBuilder = {};
    int itemCount = 0;
    std::function<void(int oldIndex, int newIndex)> onReorder = {};
    std::function<void(int index)> onReorderStart = {};
    std::function<void(int index)> onReorderEnd = {};
    WidgetRef header = {};
    WidgetRef footer = {};
    // A long press anywhere on an item starts a drag.
    bool buildDefaultDragHandles = true;
    ScrollController* scrollController = nullptr;
    // Logical pixels per frame the list scrolls while the pointer is at an end.
    double autoScrollerVelocityScalar = 10;
    Key key = {};
  };
  explicit ReorderableListView(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Starts a drag of item `index` as soon as the pointer goes down on its child.
class ReorderableDragStartListener final : public StatelessWidget {
 public:
  struct Props {
    int index = 0;
    bool enabled = true;
    WidgetRef child = {};
    Key key = {};
  };
  explicit ReorderableDragStartListener(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

class ReorderableListViewState final : public State<ReorderableListView> {
 public:
  ~ReorderableListViewState() override;
  void initState() override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  // ---- drags, in global coordinates
  void startDrag(int index, Offset pointer);
  void updateDrag(Offset pointer);
  void endDrag();
  bool isDragging() const { return dragIndex_.has_value(); }

  // For the items: each built item under its index.
  void registerItem(int index, BuildContext& item) { items_[index] = &item; }
  void unregisterItem(int index, const BuildContext& item);

 private:
  int itemToDisplay(int item) const;
  int displayToItem(int display) const;
  void updateTarget();
  void autoScroll();
  ScrollController& controller() { return widget().props.scrollController ? *widget().props.scrollController : own_; }

  ScrollController own_;
  std::optional<int> dragIndex_;
  int target_ = 0;
  Offset pointer_;
  Offset grab_;  // from the item's corner to the pointer
  Size draggedSize_;
  // The last drop: its slot and where its copy was, relative to the slot.
  struct Landing {
    int slot = -1;
    Offset from;
  } landing_;
  std::shared_ptr<class OverlayEntry> proxy_;
  std::map<int, BuildContext*> items_;  // built items by index
  std::unordered_map<Key, int> keyIndex_;
  std::unique_ptr<class Ticker> autoScroller_;
  GlobalKey listKey_{"reorderable list"};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ui
