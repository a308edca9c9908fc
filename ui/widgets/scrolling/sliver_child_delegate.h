// Where a lazy list or grid gets its children: a builder called with the
// index (only for what shows), or a ready list of widgets (the eager form).
// Keys let an item keep its state when the items move: findChildIndex
// tells where a keyed item went (automatic for a list of widgets).
#pragma once

#include "ui/framework/widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ui {

class SliverChildDelegate {
 public:
  using Builder = std::function<WidgetRef(BuildContext&, int index)>;
  using FindChildIndex = std::function<std::optional<int>(const Key&)>;

  // Built on demand; `childCount` items.
  static SliverChildDelegate builder(Builder build, int childCount, FindChildIndex findChildIndex = {});
  // All given at once.
  static SliverChildDelegate list(WidgetList children);

  int childCount() const { return count_; }
  // The item at `index` (null past the end or when the builder returns none).
  WidgetRef build(BuildContext& context, int index) const;
  std::optional<int> findChildIndex(const Key& key) const;
  // Each item gets a repaint boundary of its own (the default).
  bool addRepaintBoundaries = true;

  // The key of a widget wrapped around an item: it follows the item's key
  // (so reconciliation follows the item), yet never equals it (so the
  // item's key still finds the item alone, and a global key stays unique).
  static Key wrapperKey(const Key& itemKey);

 private:
  Builder builder_;
  std::shared_ptr<const WidgetList> children_;
  std::shared_ptr<const std::unordered_map<Key, int>> keyIndex_;
  FindChildIndex find_;
  int count_ = 0;
};

}  // namespace ui
