// The material input chip: a compact outlined pill with an optional leading
// widget (a check mark while selected), a label and an optional delete
// icon. A press toggles the selection when onSelected is set, else calls
// onPressed; without either it is shown disabled unless it can be deleted.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/color.h"
#include "ui/foundation/edge_insets.h"
#include "ui/framework/widget.h"
#include "ui/painting/shape_border.h"
#include "ui/rendering/clip.h"
#include "ui/text/text_style.h"

#include <functional>
#include <optional>
#include <string>

namespace ui::material {

class Chip final : public StatelessWidget {
 public:
  struct Props {
    WidgetRef label = {};
    WidgetRef avatar = {};
    WidgetRef deleteIcon = {};  // default: a small close icon
    std::function<void()> onPressed = {};
    std::function<void(bool)> onSelected = {};
    std::function<void()> onDeleted = {};  // none: no delete icon
    bool selected = false;
    bool isEnabled = true;
    bool showCheckmark = true;
    std::optional<Color> backgroundColor = {};
    std::optional<Color> selectedColor = {};
    std::optional<Color> disabledColor = {};
    std::optional<Color> checkmarkColor = {};
    std::optional<Color> deleteIconColor = {};
    std::optional<Color> shadowColor = {};
    std::optional<Color> selectedShadowColor = {};
    std::optional<double> elevation = {};
    std::optional<double> pressElevation = {};
    std::optional<EdgeInsets> padding = {};
    std::optional<EdgeInsets> labelPadding = {};
    std::optional<TextStyle> labelStyle = {};
    std::optional<ShapeBorder> shape = {};
    std::optional<BorderSide> side = {};
    std::optional<std::string> deleteButtonTooltipMessage = {};
    Clip clipBehavior = Clip::none;
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    Key key = {};
  };
  explicit Chip(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
