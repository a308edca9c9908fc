// The iOS-style segmented control: equal segments side by side in a
// rounded outline of the primary colour; the chosen segment is filled with
// it and the others show the background, a pressed one a pale wash.
// Segments are chosen by index.
#pragma once

#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/state.h"

#include <functional>
#include <optional>

namespace ui::cupertino {

class CupertinoSegmentedControl final : public StatefulWidget {
 public:
  struct Props {
    WidgetList children = {};
    std::optional<int> groupValue = {};
    std::function<void(int)> onValueChanged = {};  // none: disabled
    std::optional<Color> borderColor = {};
    std::optional<Color> selectedColor = {};
    std::optional<Color> unselectedColor = {};
    std::optional<Color> pressedColor = {};
    std::optional<Color> disabledColor = {};
    std::optional<Color> disabledTextColor = {};
    std::optional<EdgeInsets> padding = {};
    Key key = {};
  };
  explicit CupertinoSegmentedControl(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

}  // namespace ui::cupertino
