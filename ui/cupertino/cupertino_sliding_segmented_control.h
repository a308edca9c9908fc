// The iOS-style sliding segmented control: segments on a grey track with a
// raised white thumb under the chosen one, which slides to a segment when
// it is chosen. Segments are equally wide unless proportionalWidth, which
// shows the choice by the label's weight alone.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/widget.h"

#include <functional>
#include <optional>

namespace ui::cupertino {

class CupertinoSlidingSegmentedControl final : public StatelessWidget {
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
  explicit CupertinoSlidingSegmentedControl(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::cupertino
