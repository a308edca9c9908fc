// A lazy list of children of any extent: during layout it builds children
// until the cache area is covered, lays them out end to end, and removes
// those that left it. Far jumps restart at an index estimated from the
// average extent instead of building everything in between; the first
// item then corrects the scroll offset when it is reached.
#pragma once

#include "ui/rendering/render_sliver_multi_box_adaptor.h"

namespace ui {

class RenderSliverList final : public RenderSliverMultiBoxAdaptor {
 public:
  using RenderSliverMultiBoxAdaptor::RenderSliverMultiBoxAdaptor;

 protected:
  void performLayout() override;

 private:
  // Starts over at an estimated index when the children laid out last time
  // are far from the cache area.
  void restartIfFar(double from, double to);
};

}  // namespace ui
