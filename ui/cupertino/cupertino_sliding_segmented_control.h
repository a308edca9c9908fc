// The iOS-style sliding segmented control: segments on a grey track with a
// raised white thumb under the chosen one, which slides to a segment when
// it is chosen. Segments are equally wide unless proportionalWidth, which
// shows the choice by the label's weight alone. With equal widths the thumb
// can also be dragged: it follows the pointer from segment to segment and
// the segment under it when released is chosen.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/state.h"

#include <functional>
#include <optional>

namespace ui::cupertino {

class CupertinoSlidingSegmentedControl final : public StatefulWidget {
 public:
  struct Props {
    WidgetList children = {};
    std::optional<int> groupValue = {};
    std::function<void(int)> onValueChanged = {};  // none: disabled
    std::optional<Color> thumbColor = {};
    std::optional<Color> backgroundColor = {};
    std::optional<EdgeInsets> padding = {};
    bool proportionalWidth = false;
    Key key = {};
  };
  explicit CupertinoSlidingSegmentedControl(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui::cupertino
