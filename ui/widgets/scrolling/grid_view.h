// GridView: a scrolling grid, lazy like ListView; columns by a fixed count
// or a maximum cross extent, with spacing and aspect ratio (gridDelegate).
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/rendering/sliver_grid_layout.h"
#include "ui/widgets/scrolling/custom_scroll_view.h"
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <optional>

namespace ui {

class GridView final : public StatelessWidget {
 public:
  struct Props {
    Axis scrollDirection = Axis::vertical;
    bool reverse = false;
    ScrollController* controller = nullptr;
    ScrollPhysicsRef physics = {};
    bool shrinkWrap = false;
    std::optional<EdgeInsets> padding = {};
    SliverGridDelegate gridDelegate = {};
    SliverChildDelegate::Builder itemBuilder = {};
    int itemCount = 0;
    SliverChildDelegate::FindChildIndex findChildIndex = {};
    // The eager form: used when there is no item builder.
    WidgetList children = {};
    bool addRepaintBoundaries = true;
    double cacheExtent = 250;
    Clip clipBehavior = Clip::hardEdge;
    Key key = {};
  };
  explicit GridView(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
