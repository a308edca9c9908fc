// A lazy list whose items all have one extent along the axis: given, or
// taken from a prototype child laid out (never painted) for that purpose.
// Which items show is arithmetic, so scrolling anywhere costs the same.
#pragma once

#include "ui/rendering/render_sliver_grid.h"

namespace ui {

class RenderSliverFixedExtentList final : public RenderSliverGrid {
 public:
  RenderSliverFixedExtentList(RenderSliverBoxChildManager& manager, double itemExtent)
      : RenderSliverGrid(manager, {}), itemExtent_(itemExtent) {}
  ~RenderSliverFixedExtentList() override;
  void setItemExtent(double extent);
  // A child that only measures the extent (null for none). Owned elsewhere.
  void setPrototype(RenderBox* prototype);
  RenderBox* prototype() const { return prototype_; }
  double itemExtent() const { return itemExtent_; }
  void visitChildren(const std::function<void(RenderObject&)>& visitor) const override;

 protected:
  SliverGridLayout gridLayout(const SliverConstraints& constraints) override;

 private:
  double itemExtent_;
  RenderBox* prototype_ = nullptr;
};

}  // namespace ui
