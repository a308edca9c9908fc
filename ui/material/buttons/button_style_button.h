// The one button every material button kind is: it merges the widget's
// style over the kind's theme style over the kind's defaults (field by
// field), resolves the result against its live states, and builds a
// material surface with an ink well, density and tap-target sizing. Kinds
// (elevated_button.h and its siblings) only supply the two styles.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/framework/state.h"
#include "ui/material/buttons/button_style.h"
#include "ui/material/state/widget_states_controller.h"
#include "ui/rendering/clip.h"

#include <functional>
#include <optional>

namespace ui::material {

class ButtonStyleButton final : public StatefulWidget {
 public:
  using Fn = std::function<void()>;
  struct Props {
    Fn onPressed = {};  // neither this nor onLongPress: disabled
    Fn onLongPress = {};
    std::function<void(bool)> onHover = {};
    std::function<void(bool)> onFocusChange = {};
    ButtonStyle style = {};
    // The kind's theme style and defaults, read from the context.
    std::function<ButtonStyle(BuildContext&)> themeStyleOf = {};
    std::function<ButtonStyle(BuildContext&)> defaultStyleOf = {};
    FocusNode* focusNode = nullptr;
    bool autofocus = false;
    Clip clipBehavior = Clip::none;
    WidgetStatesController* statesController = nullptr;
    // Starts selected (toggle buttons).
    bool selected = false;
    // How far a press's ripple spreads; none: to cover the whole button.
    std::optional<double> splashRadius = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit ButtonStyleButton(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  bool enabled() const { return bool(props.onPressed) || bool(props.onLongPress); }
  const Props props;
};

// Horizontal padding that shrinks as text grows: p1 up to a text scale of
// 1, p2 at 2, p3 from 3, blended in between.
EdgeInsets scaledPadding(const EdgeInsets& p1, const EdgeInsets& p2, const EdgeInsets& p3, double textScale);

// The resolved look of a button in one set of states, every source merged.
struct ResolvedButtonStyle {
  TextStyle textStyle;
  Color backgroundColor;
  Color foregroundColor;
  Color shadowColor;
  Color surfaceTintColor;
  double elevation = 0;
  EdgeInsets padding;
  BoxConstraints constraints;
  Color iconColor;
  double iconSize = 24;
  ShapeBorder shape;
  MouseCursor mouseCursor;
  Duration animationDuration{0};
  AlignmentGeometry alignment = Alignment::center();
};
ResolvedButtonStyle resolveButtonStyle(const ButtonStyle& style, WidgetStates states, const VisualDensity& density);

}  // namespace ui::material
