/*
 * Turns ListView props into a single sliver inside a CustomScrollView: delegateOf chooses the
 * child delegate, and build picks a fixed-extent or measured list and adds padding. Separators are
 * woven into one index space, so the sliver sees a single list of children.
 */
#include "ui/widgets/scrolling/list_view.h"

#include "ui/widgets/scrolling/sliver_fixed_extent_list.h"
#include "ui/widgets/scrolling/sliver_list.h"
#include "ui/widgets/scrolling/sliver_padding.h"

namespace ui {

namespace {

SliverChildDelegate delegateOf(const ListView::Props& p) {
  if (!p.itemBuilder) return SliverChildDelegate::list(p.children);
  // Without separators the item builder and finder are passed on unchanged.
  if (!p.separatorBuilder) return SliverChildDelegate::builder(p.itemBuilder, p.itemCount, p.findChildIndex);
  // Items at even indices, separators at odd ones.
  auto build = [item = p.itemBuilder, separator = p.separatorBuilder](BuildContext& context, int index) {
    // Example: index 4 is item 2, index 5 is separator 2, which sits between items 2 and 3.
    return index % 2 == 0 ? item(context, index / 2) : separator(context, index / 2);
  };
  auto find = [find = p.findChildIndex](const Key& key) -> std::optional<int> {
    if (!find) return std::nullopt;
    // A keyed item's index is mapped to its place among the interleaved children: item 3 becomes
    // child 6.
    if (auto i = find(key)) return *i * 2;
    return std::nullopt;
  };
  // n items need n - 1 separators: 3 items give 5 children; a count of zero or less gives none.
  return SliverChildDelegate::builder(build, p.itemCount > 0 ? p.itemCount * 2 - 1 : 0, find);
}

}  // namespace

WidgetRef ListView::build(BuildContext&) const {
  SliverChildDelegate delegate = delegateOf(props);
  delegate.addRepaintBoundaries = props.addRepaintBoundaries;
  WidgetRef sliver;
  // itemExtent wins over prototypeItem: the prototype is passed only when no extent is set, and
  // the extent then falls back to 0.
  if (props.itemExtent || props.prototypeItem) {
    sliver = make<SliverFixedExtentList>({.delegate = std::move(delegate),
                                          .itemExtent = props.itemExtent.value_or(0),
                                          .prototypeItem = props.itemExtent ? nullptr : props.prototypeItem});
  } else {
    sliver = make<SliverList>({.delegate = std::move(delegate)});
  }
  if (props.padding) sliver = make<SliverPadding>({.padding = *props.padding, .sliver = std::move(sliver)});
  return make<CustomScrollView>({.scrollDirection = props.scrollDirection,
                                 .reverse = props.reverse,
                                 .controller = props.controller,
                                 .physics = props.physics,
                                 .shrinkWrap = props.shrinkWrap,
                                 .cacheExtent = props.cacheExtent,
                                 .clipBehavior = props.clipBehavior,
                                 .slivers = {std::move(sliver)}});
}

}  // namespace ui
