// SliverGrid: a lazy grid, columns by a fixed count or by a maximum cross
// extent, with spacing and an aspect ratio (SliverGridDelegate).
// Render object: ui/rendering/render_sliver_grid.h.
#pragma once

#include "ui/rendering/sliver_grid_layout.h"
#include "ui/widgets/scrolling/sliver_multi_box_adaptor_element.h"

namespace ui {

class SliverGrid final : public SliverMultiBoxAdaptorWidget {
 public:
  struct Props {
    SliverChildDelegate delegate = {};
    SliverGridDelegate gridDelegate = {};
    Key key = {};
  };
  explicit SliverGrid(Props p) : SliverMultiBoxAdaptorWidget(p.key), props(std::move(p)) {}
  const SliverChildDelegate& delegate() const override { return props.delegate; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
