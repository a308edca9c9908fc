// ListWheelScrollView: items of one extent on the face of a turning
// cylinder (iOS-style pickers), drawn by a RenderSliverListWheel. The item
// in the middle faces the viewer (magnified when asked); the others turn
// away. Releases snap to a whole item; onSelectedItemChanged hears the item
// in the middle whenever it changes. Looping repeats the items without end.
#pragma once

#include "ui/framework/state.h"
#include "ui/widgets/scrolling/fixed_extent_scroll_controller.h"
#include "ui/widgets/scrolling/sliver_child_delegate.h"

#include <functional>

namespace ui {

class ListWheelScrollView final : public StatefulWidget {
 public:
  struct Props {
    // Owned by the caller; the view makes its own when null.
    FixedExtentScrollController* controller = nullptr;
    double itemExtent = 40;
    // The cylinder's diameter over the viewport's extent.
    double diameterRatio = 1.07;
    // How strongly depth shrinks the items turned away (0 to 0.01).
    double perspective = 0.003;
    // The eye sits this fraction of the width beside the middle.
    double offAxisFraction = 0;
    bool useMagnifier = false;
    double magnification = 1.0;
    // Above 1 packs more items onto the visible half of the cylinder.
    double squeeze = 1.0;
    // Items beyond the middle fade to this opacity at the cylinder's edge.
    double overAndUnderCenterOpacity = 1.0;
    bool looping = false;
    // Snapping to whole items (the default).
    bool snapping = true;
    std::function<void(int index)> onSelectedItemChanged = {};
    SliverChildDelegate::Builder itemBuilder = {};
    int itemCount = 0;
    Key key = {};
  };
  explicit ListWheelScrollView(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui
