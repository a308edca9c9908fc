// SliverList: a lazy list of items of any extent along the axis, for a
// viewport (CustomScrollView, or ListView which wraps one).
// Render object: ui/rendering/render_sliver_list.h.
#pragma once

#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"

namespace ui {

class SliverList final : public SliverMultiBoxAdaptorWidget {
 public:
  struct Props {
    SliverChildDelegate delegate = {};
    Key key = {};
  };
  explicit SliverList(Props p) : SliverMultiBoxAdaptorWidget(p.key), props(std::move(p)) {}
  const SliverChildDelegate& delegate() const override { return props.delegate; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
