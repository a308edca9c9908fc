// SliverListWheel: a lazy list of one item extent shown on a cylinder (see
// ui/rendering/render_sliver_list_wheel.h). ListWheelScrollView puts it in
// a viewport with the padding that lets the first and last items reach the
// middle.
#pragma once

#include "ui/rendering/render_sliver_list_wheel.h"
#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"

namespace ui {

class SliverListWheel final : public SliverMultiBoxAdaptorWidget {
 public:
  struct Props {
    SliverChildDelegate delegate = {};
    ListWheelConfig config = {};
    Key key = {};
  };
  explicit SliverListWheel(Props p) : SliverMultiBoxAdaptorWidget(p.key), props(std::move(p)) {}
  const SliverChildDelegate& delegate() const override { return props.delegate; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
