// CustomScrollView: a scrollable viewport of slivers (lists, grids,
// padding...). ListView and GridView are its one-sliver forms.
#pragma once

#include "ui/rendering/clip.h"
#include "ui/widgets/scrolling/scroll_controller.h"

namespace ui {

class CustomScrollView final : public StatelessWidget {
 public:
  struct Props {
    Axis scrollDirection = Axis::vertical;
    // The content starts at the far end (bottom or right) and grows back.
    bool reverse = false;
    ScrollController* controller = nullptr;
    ScrollPhysicsRef physics = {};
    // Take the content's extent instead of all the room given (needed when
    // the room is unbounded along the axis).
    bool shrinkWrap = false;
    // Laid out (and built) beyond each end of what shows.
    double cacheExtent = 250;
    Clip clipBehavior = Clip::hardEdge;
    WidgetList slivers = {};
    Key key = {};
  };
  explicit CustomScrollView(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
