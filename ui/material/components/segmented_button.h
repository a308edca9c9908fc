// The material segmented button: a row (or column) of outlined segments
// joined into one pill, each a value with an icon and/or label; selected
// segments are filled and show a check mark. Single or multiple selection,
// with or without an empty selection. Built from the button style button,
// so segments take the usual ink, states and style. With expanded insets
// it fills the width (or height) it is given, less the insets, sharing it
// equally between the segments.
#pragma once

#include "ui/foundation/edge_insets.h"
#include "ui/foundation/widget_options.h"
#include "ui/framework/widget.h"
#include "ui/material/buttons/button_style.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui::material {

struct ButtonSegment {
  std::string value;
  WidgetRef icon = {};
  WidgetRef label = {};
  std::optional<std::string> tooltip = {};
  bool enabled = true;
};

class SegmentedButton final : public StatelessWidget {
 public:
  struct Props {
    std::vector<ButtonSegment> segments = {};
    std::vector<std::string> selected = {};
    // The selection a press asks for; none: the whole button is disabled.
    std::function<void(std::vector<std::string>)> onSelectionChanged = {};
    bool multiSelectionEnabled = false;
    bool emptySelectionAllowed = false;
    bool showSelectedIcon = true;
    WidgetRef selectedIcon = {};  // default: a check mark
    ButtonStyle style = {};
    Axis direction = Axis::horizontal;
    std::optional<EdgeInsets> expandedInsets = {};  // none: as small as its segments
    Key key = {};
  };
  explicit SegmentedButton(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

// The selection after pressing `value`: toggled in multiple selection,
// replaced in single selection; a press that would leave nothing selected
// changes nothing unless an empty selection is allowed.
std::vector<std::string> selectionAfterPress(const std::vector<std::string>& selected, const std::string& value,
                                             bool multiSelection, bool emptyAllowed);

}  // namespace ui::material
