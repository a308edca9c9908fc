// ListView: a scrolling list. Items come from a builder called only for
// what shows (itemBuilder + itemCount), optionally with separators between
// them, or from a ready list of children (the eager form). A fixed
// itemExtent or a prototypeItem makes layout arithmetic. The rest are the
// CustomScrollView options plus padding around the items.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/widgets/scrolling/custom_scroll_view.h"
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <optional>

namespace ui {

class ListView final : public StatelessWidget {
 public:
  struct Props {
    Axis scrollDirection = Axis::vertical;
    bool reverse = false;
    ScrollController* controller = nullptr;
    ScrollPhysicsRef physics = {};
    bool shrinkWrap = false;
    std::optional<EdgeInsets> padding = {};
    std::optional<double> itemExtent = {};
    WidgetRef prototypeItem = {};
    SliverChildDelegate::Builder itemBuilder = {};
    int itemCount = 0;
    // Built between two items (a divider or a gap).
    SliverChildDelegate::Builder separatorBuilder = {};
    // Where a keyed item went when the items changed (builder form).
    SliverChildDelegate::FindChildIndex findChildIndex = {};
    // The eager form: used when there is no item builder.
    WidgetList children = {};
    bool addRepaintBoundaries = true;
    double cacheExtent = 250;
    Clip clipBehavior = Clip::hardEdge;
    Key key = {};
  };
  explicit ListView(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
