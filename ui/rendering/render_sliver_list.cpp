#include "ui/rendering/render_sliver_list.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

void RenderSliverList::restartIfFar(double from, double to) {
  RenderBox* first = firstChild();
  RenderBox* last = lastChild();
  if (!first || !last->hasSize()) return;
  const double start = childScrollOffset(*first);
  const double end = childScrollOffset(*last) + childMainExtent(*last);
  const double span = end - start;
  // Near enough: walking from the current children costs about a viewport.
  if (span <= 0 || (end >= from - (to - from) && start <= to + (to - from))) return;
  const double average = span / double(indexOf(*last) - indexOf(*first) + 1);
  const int index = std::clamp(int(from / average), 0, childCount() - 1);
  collectGarbage(1, 0);  // none left live (kept-alive ones stay aside)
  if (RenderBox* child = obtainChild(index)) setLayoutOffset(*child, index * average);
}

void RenderSliverList::performLayout() {
  const SliverConstraints& c = constraints();
  const int count = childCount();
  collectGarbage(0, count - 1);  // the list may have shrunk
  if (count == 0) {
    setGeometry({});
    return;
  }
  const double from = c.scrollOffset + c.cacheOrigin;  // the cache area
  const double to = from + c.remainingCacheExtent;
  const BoxConstraints childConstraints = c.asBoxConstraints();

  // 1. Start from the children of the last layout (or the first item),
  //    keeping only their unbroken run, laid out again end to end.
  restartIfFar(from, to);
  if (!firstChild()) {
    RenderBox* child = obtainChild(0);
    if (!child) {
      setGeometry({});
      return;
    }
    setLayoutOffset(*child, 0);
  }
  int firstIndex = indexOf(*firstChild());
  double firstOffset = childScrollOffset(*firstChild());
  {
    int expected = firstIndex;
    double offset = firstOffset;
    std::vector<RenderBox*> run;
    for (const auto& [index, child] : liveChildren()) {
      if (index != expected) break;
      run.push_back(child);
      ++expected;
    }
    collectGarbage(firstIndex, expected - 1);
    for (RenderBox* child : run) {
      child->layout(childConstraints, true);
      setLayoutOffset(*child, offset);
      offset += childMainExtent(*child);
    }
  }

  // 2. Fill in before the first child until it starts at the cache area.
  while (firstOffset > from && firstIndex > 0) {
    RenderBox* child = obtainChild(firstIndex - 1);
    if (!child) break;
    child->layout(childConstraints, true);
    --firstIndex;
    firstOffset -= childMainExtent(*child);
    setLayoutOffset(*child, firstOffset);
  }
  // The first item must sit at 0; where estimates were off, the viewport
  // moves its offset by the difference and lays out again.
  if (firstIndex == 0 && std::abs(firstOffset) > 1e-9) {
    for (const auto& [index, child] : liveChildren())
      setLayoutOffset(*child, childScrollOffset(*child) - firstOffset);
    setGeometry({.scrollOffsetCorrection = -firstOffset});
    return;
  }

  // 3. Go on after the last child until the cache area is covered, letting
  //    go of the children that fell before it on the way.
  auto endOf = [&](RenderBox& child) { return childScrollOffset(child) + childMainExtent(child); };
  RenderBox* last = lastChild();
  while (endOf(*last) < to && indexOf(*last) + 1 < count) {
    const double offset = endOf(*last);
    RenderBox* child = obtainChild(indexOf(*last) + 1);
    if (!child) break;
    child->layout(childConstraints, true);
    setLayoutOffset(*child, offset);
    last = child;
    RenderBox* first = firstChild();
    if (first != last && endOf(*first) <= from) collectGarbage(indexOf(*first) + 1, indexOf(*last));
  }

  // 4. Let go of what lies wholly outside the cache area (one child always stays).
  int keepFirst = indexOf(*firstChild());
  for (const auto& [index, child] : liveChildren()) {
    if (endOf(*child) > from || index == indexOf(*last)) {
      keepFirst = index;
      break;
    }
  }
  int keepLast = indexOf(*last);
  for (auto it = liveChildren().rbegin(); it != liveChildren().rend(); ++it) {
    if (childScrollOffset(*it->second) < to || it->first == keepFirst) {
      keepLast = it->first;
      break;
    }
  }
  collectGarbage(keepFirst, keepLast);

  // 5. The geometry: exact once the last item is laid out, otherwise an
  //    estimate from the average extent so far.
  RenderBox* first = firstChild();
  last = lastChild();
  const double start = childScrollOffset(*first);
  const double end = endOf(*last);
  const int lastIndex = indexOf(*last);
  const int laidOut = lastIndex - indexOf(*first) + 1;
  double maxExtent = end;
  if (lastIndex < count - 1) maxExtent = end + (end - start) / laidOut * double(count - 1 - lastIndex);
  SliverGeometry g;
  g.scrollExtent = maxExtent;
  g.paintExtent = sliverPaintExtentOf(c, std::min(start, c.scrollOffset), maxExtent);
  g.maxPaintExtent = maxExtent;
  g.cacheExtent = sliverCacheExtentOf(c, start, end);
  g.hasVisualOverflow = end > c.scrollOffset + c.remainingPaintExtent || c.scrollOffset > 0;
  setGeometry(g);
}

}  // namespace ui
