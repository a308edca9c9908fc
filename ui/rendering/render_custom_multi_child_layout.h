// Multi-child layout by id: each child carries an id (LayoutId), and a
// delegate lays out and positions children by id from the parent's size.
// Scaffolds, toolbars and list tiles are written as such delegates.
#pragma once

#include "ui/rendering/render_box.h"

#include <map>
#include <memory>
#include <string>

namespace ui {

class MultiChildLayoutParentData final : public ContainerBoxParentData {
 public:
  std::string id;
};

// What a delegate may do during performLayout.
class MultiChildLayoutContext {
 public:
  bool hasChild(const std::string& id) const { return children_.contains(id); }
  // Lays out the child with `id` and returns its size (zero when absent).
  Size layoutChild(const std::string& id, const BoxConstraints& constraints);
  void positionChild(const std::string& id, Offset offset);

 private:
  friend class RenderCustomMultiChildLayoutBox;
  std::map<std::string, RenderBox*> children_;
};

class MultiChildLayoutDelegate {
 public:
  virtual ~MultiChildLayoutDelegate() = default;
  // The parent's size; the biggest the constraints allow by default.
  virtual Size getSize(const BoxConstraints& constraints) const { return constraints.biggest(); }
  virtual void performLayout(MultiChildLayoutContext& context, Size size) const = 0;
  // Whether a replacing delegate lays out differently (default: always).
  virtual bool shouldRelayout(const MultiChildLayoutDelegate& oldDelegate) const {
    (void)oldDelegate;
    return true;
  }
};

class RenderCustomMultiChildLayoutBox final : public RenderContainerBox {
 public:
  explicit RenderCustomMultiChildLayoutBox(std::shared_ptr<const MultiChildLayoutDelegate> delegate)
      : delegate_(std::move(delegate)) {}
  void setDelegate(std::shared_ptr<const MultiChildLayoutDelegate> delegate);
  void setupParentData(RenderObject& child) override;
  void paint(PaintingContext& context, Offset offset) override { defaultPaint(context, offset); }

 protected:
  void performLayout() override;
  bool hitTestChildren(HitTestResult& result, Offset position) override {
    return defaultHitTestChildren(result, position);
  }

 private:
  std::shared_ptr<const MultiChildLayoutDelegate> delegate_;
};

}  // namespace ui
