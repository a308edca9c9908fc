// A lazy grid: children placed by a SliverGridLayout, only those whose rows
// reach into the cache area built and laid out, each tight to its cell.
// The fixed-extent list is the one-column case (render_sliver_fixed_extent_list.h).
#pragma once

#include "ui/rendering/render_sliver_multi_box_adaptor.h"
#include "ui/rendering/sliver_grid_layout.h"

namespace ui {

class RenderSliverGrid : public RenderSliverMultiBoxAdaptor {
 public:
  RenderSliverGrid(RenderSliverBoxChildManager& manager, SliverGridDelegate delegate)
      : RenderSliverMultiBoxAdaptor(manager), delegate_(delegate) {}
  void setDelegate(const SliverGridDelegate& delegate);

 protected:
  void performLayout() override;
  virtual SliverGridLayout gridLayout(const SliverConstraints& constraints) { return delegate_.layout(constraints); }

 private:
  SliverGridDelegate delegate_;
};

}  // namespace ui
