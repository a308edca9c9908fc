/*
 * Implements the two delegate forms. builder stores a callback and a count clamped at zero; list
 * keeps the widgets in shared immutable storage and indexes their keys once. build and
 * findChildIndex answer from the list form when it is present and otherwise fall back to the
 * stored callbacks.
 */
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <algorithm>

namespace ui {

SliverChildDelegate SliverChildDelegate::builder(Builder build, int childCount, FindChildIndex findChildIndex) {
  SliverChildDelegate d;
  d.builder_ = std::move(build);
  // A negative count becomes 0, so build then returns null for every index.
  d.count_ = std::max(0, childCount);
  d.find_ = std::move(findChildIndex);
  return d;
}

SliverChildDelegate SliverChildDelegate::list(WidgetList children) {
  SliverChildDelegate d;
  // Null items and items without a key are skipped; emplace keeps the first index for a duplicate
  // key, e.g. one key at 2 and at 5 maps to 2.
  auto index = std::make_shared<std::unordered_map<Key, int>>();
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] && children[i]->key()) index->emplace(children[i]->key(), int(i));
  }
  d.count_ = int(children.size());
  // Shared storage lets copies of the delegate use one widget list and one key index between them.
  d.children_ = std::make_shared<const WidgetList>(std::move(children));
  d.keyIndex_ = std::move(index);
  return d;
}

WidgetRef SliverChildDelegate::build(BuildContext& context, int index) const {
  if (index < 0 || index >= count_) return nullptr;
  if (children_) return (*children_)[size_t(index)];
  return builder_ ? builder_(context, index) : nullptr;
}

Key SliverChildDelegate::wrapperKey(const Key& itemKey) {
  if (!itemKey) return {};
  // The prefix keeps the wrapper key derived from the item key yet never equal to it; an item with
  // no key gives a wrapper with no key.
  return ValueKey::other("wrapping " + itemKey.toString());
}

std::optional<int> SliverChildDelegate::findChildIndex(const Key& key) const {
  if (keyIndex_) {
    auto it = keyIndex_->find(key);
    if (it != keyIndex_->end()) return it->second;
    // A list delegate answers only from its own index, even for keys that are missing from it.
    return std::nullopt;
  }
  return find_ ? find_(key) : std::nullopt;
}

}  // namespace ui
