/*
 * Keeps a sliver's box children in two index-ordered maps. Live children take part in layout,
 * paint and hit testing; kept-alive ones are set aside. The element adds, moves and removes
 * children through insertChild, moveChild and removeChild. Layout pulls children in with
 * obtainChild, which revives a kept-alive child or asks the manager to build one, and trims them
 * with collectGarbage, which parks keep-alive children and hands the rest to the manager. Paint
 * and hit testing walk only the live map.
 */
#include "ui/rendering/render_sliver_multi_box_adaptor.h"

#include "ui/rendering/hit_test.h"
#include "ui/rendering/painting_context.h"

#include <vector>

namespace ui {

RenderSliverMultiBoxAdaptor::~RenderSliverMultiBoxAdaptor() = default;

void RenderSliverMultiBoxAdaptor::setupParentData(RenderObject& child) {
  // Parent data that already has the right type is kept, together with its index and offsets.
  if (!dynamic_cast<SliverChildParentData*>(child.parentData())) {
    child.setParentData(std::make_unique<SliverChildParentData>());
  }
}

void RenderSliverMultiBoxAdaptor::insertChild(RenderBox& child, int index) {
  adoptChild(child);
  parentDataOf<SliverChildParentData>(child).index = index;
  // Any kept-alive entry at this index is dropped, so the index appears in only one of the two
  // maps.
  keptAlive_.erase(index);
  live_[index] = &child;
}

void RenderSliverMultiBoxAdaptor::moveChild(RenderBox& child, int newIndex) {
  auto& data = parentDataOf<SliverChildParentData>(child);
  // The child is looked up in whichever map holds it and erased only if that entry is this child,
  // so a slot another child has taken is left alone; it then goes into the same map under
  // newIndex.
  const bool kept = isKeptAlive(child);
  auto& from = kept ? keptAlive_ : live_;
  if (auto it = from.find(data.index); it != from.end() && it->second == &child) from.erase(it);
  data.index = newIndex;
  (kept ? keptAlive_ : live_)[newIndex] = &child;
  markNeedsLayout();
}

void RenderSliverMultiBoxAdaptor::removeChild(RenderBox& child) {
  // Both maps are checked because a child being removed may be either live or kept alive.
  const int index = indexOf(child);
  if (auto it = live_.find(index); it != live_.end() && it->second == &child) live_.erase(it);
  if (auto it = keptAlive_.find(index); it != keptAlive_.end() && it->second == &child) keptAlive_.erase(it);
  dropChild(child);
}

void RenderSliverMultiBoxAdaptor::setKeepAlive(RenderBox& child, bool keepAlive) {
  // Only the flag changes here; the child switches maps at the next collectGarbage or obtainChild.
  parentDataOf<SliverChildParentData>(child).keepAlive = keepAlive;
}

bool RenderSliverMultiBoxAdaptor::isKeptAlive(const RenderBox& child) const {
  auto it = keptAlive_.find(indexOf(child));
  return it != keptAlive_.end() && it->second == &child;
}

void RenderSliverMultiBoxAdaptor::visitChildren(const std::function<void(RenderObject&)>& visitor) const {
  for (const auto& [index, child] : live_) visitor(*child);
  for (const auto& [index, child] : keptAlive_) visitor(*child);
}

RenderBox* RenderSliverMultiBoxAdaptor::childAt(int index) const {
  auto it = live_.find(index);
  return it == live_.end() ? nullptr : it->second;
}

RenderBox* RenderSliverMultiBoxAdaptor::obtainChild(int index) {
  // An index outside 0..childCount − 1 never builds anything.
  if (index < 0 || index >= childCount()) return nullptr;
  if (RenderBox* child = childAt(index)) return child;
  if (auto it = keptAlive_.find(index); it != keptAlive_.end()) {
    RenderBox* child = it->second;
    keptAlive_.erase(it);
    live_[index] = child;
    return child;
  }
  // The built child arrives through insertChild into the live map; the result is read back from
  // that map, so a failed build returns null.
  manager_->createChild(index);
  return childAt(index);
}

void RenderSliverMultiBoxAdaptor::collectGarbage(int first, int last) {
  // Leaving children are gathered first because the loop below changes live_.
  std::vector<RenderBox*> leaving;
  // An empty range such as collectGarbage(1, 0) matches every index and clears all live children.
  for (const auto& [index, child] : live_)
    if (index < first || index > last) leaving.push_back(child);
  for (RenderBox* child : leaving) {
    const auto& data = parentDataOf<SliverChildParentData>(*child);
    if (data.keepAlive) {
      live_.erase(data.index);
      keptAlive_[data.index] = child;
    } else {
      manager_->removeChild(*child);
    }
  }
}

void RenderSliverMultiBoxAdaptor::paint(PaintingContext& context, Offset offset) {
  const SliverGeometry& g = geometry();
  if (!g.visible()) return;
  const Axis axis = constraints().axis();
  for (const auto& [index, child] : live_) {
    // Only what reaches into the painted area; the cache part is laid out, not painted.
    const double main = childMainAxisPosition(*child);
    // A child whose span ends at or before 0, or starts at or after paintExtent, is skipped: with
    // paintExtent 300, a child at main −60 with extent 50 ends at −10 and is not painted.
    if (main + mainExtent(child->size(), axis) <= 0 || main >= g.paintExtent) continue;
    const Offset at = boxChildOffset(*child);
    parentDataOf<SliverChildParentData>(*child).offset = at;
    context.paintChild(*child, offset + at);
  }
}

bool RenderSliverMultiBoxAdaptor::hitTestChildren(HitTestResult& result, Offset position) {
  // Highest index first: paint draws later children over earlier ones, so they are tried first.
  for (auto it = live_.rbegin(); it != live_.rend(); ++it) {
    RenderBox* child = it->second;
    const Offset at = boxChildOffset(*child);
    if (result.addWithPaintOffset(at, position, [child](HitTestResult& r, Offset p) { return child->hitTest(r, p); }))
      return true;
  }
  return false;
}

}  // namespace ui
