// The base of lazy list and grid slivers: box children by index, created
// and removed during layout through a child manager (the list's element,
// which builds them), so that only what the cache area holds exists.
// Children that ask to be kept alive leave layout and paint but keep their
// element and state while they are scrolled away.
// Next: render_sliver_list.h (any extent), render_sliver_grid.h (grids and
// fixed extents), ui/widgets/scrolling/sliver_multi_box_adaptor_element.h.
#pragma once

#include "ui/rendering/render_sliver.h"

#include <map>

namespace ui {

class SliverChildParentData : public BoxParentData {
 public:
  int index = 0;
  // Scroll offset of the child's leading edge within the sliver.
  double layoutOffset = 0;
  double crossAxisOffset = 0;
  bool keepAlive = false;
};

// What the sliver asks of whoever builds its children.
class RenderSliverBoxChildManager {
 public:
  virtual ~RenderSliverBoxChildManager() = default;
  // Builds the child at `index`, which arrives through insertChild; false
  // when there is no such child.
  virtual bool createChild(int index) = 0;
  // Removes a child for good (it arrives back through removeChild).
  virtual void removeChild(RenderBox& child) = 0;
  virtual int childCount() const = 0;
};

class RenderSliverMultiBoxAdaptor : public RenderSliver {
 public:
  explicit RenderSliverMultiBoxAdaptor(RenderSliverBoxChildManager& manager) : manager_(&manager) {}
  ~RenderSliverMultiBoxAdaptor() override;

  // Children in layout, by index; and those kept alive out of view.
  const std::map<int, RenderBox*>& liveChildren() const { return live_; }
  int keptAliveCount() const { return int(keptAlive_.size()); }
  static int indexOf(const RenderBox& child) { return parentDataOf<SliverChildParentData>(child).index; }
  // The offset of `child`'s leading edge within the sliver.
  static double childScrollOffset(const RenderBox& child) {
    return parentDataOf<SliverChildParentData>(child).layoutOffset;
  }

  // ---- for the element
  void insertChild(RenderBox& child, int index);
  void moveChild(RenderBox& child, int newIndex);
  void removeChild(RenderBox& child);
  void setKeepAlive(RenderBox& child, bool keepAlive);
  bool isKeptAlive(const RenderBox& child) const;

  void setupParentData(RenderObject& child) override;
  void visitChildren(const std::function<void(RenderObject&)>& visitor) const override;
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  RenderSliverBoxChildManager& manager() const { return *manager_; }
  int childCount() const { return manager_->childCount(); }
  RenderBox* childAt(int index) const;
  RenderBox* firstChild() const { return live_.empty() ? nullptr : live_.begin()->second; }
  RenderBox* lastChild() const { return live_.empty() ? nullptr : live_.rbegin()->second; }
  // Makes the child at `index` live (revived from keep-alive or built);
  // null when there is none.
  RenderBox* obtainChild(int index);
  // Removes live children below `first` and above `last` (kept-alive ones
  // leave layout only).
  void collectGarbage(int first, int last);
  void setLayoutOffset(RenderBox& child, double offset) {
    parentDataOf<SliverChildParentData>(child).layoutOffset = offset;
  }
  double childMainAxisPosition(const RenderBox& child) const override {
    return childScrollOffset(child) - constraints().scrollOffset;
  }
  double childCrossAxisPosition(const RenderBox& child) const override {
    return parentDataOf<SliverChildParentData>(child).crossAxisOffset;
  }
  bool hitTestChildren(HitTestResult& result, Offset position) override;
  double childMainExtent(const RenderBox& child) const { return mainExtent(child.size(), constraints().axis()); }

 private:
  RenderSliverBoxChildManager* manager_;
  std::map<int, RenderBox*> live_;
  std::map<int, RenderBox*> keptAlive_;
};

}  // namespace ui
