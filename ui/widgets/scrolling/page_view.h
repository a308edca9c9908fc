// PageView: a scrolling list of pages, each a fraction of the viewport
// (centred when padEnds), snapping to whole pages unless pageSnapping is
// off. onPageChanged hears the page nearest to the middle whenever it
// changes. Lazy like ListView.
#pragma once

#include "ui/rendering/clip.h"
#include "ui/widgets/scrolling/page_controller.h"
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <functional>

namespace ui {

class PageView final : public StatefulWidget {
 public:
  struct Props {
    Axis scrollDirection = Axis::horizontal;
    bool reverse = false;
    // Owned by the caller; the view makes its own when null.
    PageController* controller = nullptr;
    // Null: page snapping (or clamping when snapping is off).
    ScrollPhysicsRef physics = {};
    bool pageSnapping = true;
    // With a viewport fraction below 1, the first and last pages are centred.
    bool padEnds = true;
    std::function<void(int page)> onPageChanged = {};
    SliverChildDelegate::Builder itemBuilder = {};
    int itemCount = 0;
    WidgetList children = {};
    Clip clipBehavior = Clip::hardEdge;
    Key key = {};
  };
  explicit PageView(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
