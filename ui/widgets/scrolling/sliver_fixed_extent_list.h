// SliverFixedExtentList: a lazy list whose items all have one extent, given
// or measured from a prototype item. Cheaper than SliverList: which items
// show is arithmetic. Render object: ui/rendering/render_sliver_fixed_extent_list.h.
#pragma once

#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"

namespace ui {

class SliverFixedExtentList final : public SliverMultiBoxAdaptorWidget {
 public:
  struct Props {
    SliverChildDelegate delegate = {};
    double itemExtent = 0;
    // When set, its extent along the axis is every item's.
    WidgetRef prototypeItem = {};
    Key key = {};
  };
  explicit SliverFixedExtentList(Props p) : SliverMultiBoxAdaptorWidget(p.key), props(std::move(p)) {}
  const SliverChildDelegate& delegate() const override { return props.delegate; }
  WidgetRef prototypeWidget() const override { return props.prototypeItem; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
