/*
 * Builds the classic segmented control. Each child becomes an Expanded segment in a Row inside
 * IntrinsicWidth, so the Row takes its intrinsic width and the segments split it equally. The
 * whole is framed in a rounded, clipped outline. The choice itself belongs to the parent through
 * groupValue and onValueChanged. The state only remembers which segment is being pressed, so that
 * segment can show the pressed colour until the tap ends or is cancelled.
 */
#include "ui/cupertino/cupertino_segmented_control.h"

#include "ui/cupertino/cupertino_theme.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/intrinsic_width.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/text/default_text_style.h"

namespace ui::cupertino {
namespace {

constexpr double kMinHeight = 28;
constexpr double kRadius = 4;

class CupertinoSegmentedControlState final : public State<CupertinoSegmentedControl> {
 public:
  WidgetRef build(BuildContext& context) override {
    const CupertinoSegmentedControl::Props& p = widget().props;
    const CupertinoThemeData theme = CupertinoTheme::of(context);
    // Without onValueChanged the control is disabled: no gestures, and dimmed colours.
    const bool enabled = bool(p.onValueChanged);
    const Color selected = p.selectedColor.value_or(theme.primaryColor);
    // The unselected colour is both the fill of the other segments and the text colour of the
    // chosen one.
    const Color unselected = p.unselectedColor.value_or(theme.primaryContrastingColor);
    // Disabled borders use disabledColor, or the selected colour at half opacity.
    const Color border = enabled ? p.borderColor.value_or(selected) : p.disabledColor.value_or(selected.withOpacity(0.5));
    const Color pressed = p.pressedColor.value_or(selected.withOpacity(0.2));
    const int count = int(p.children.size());

    WidgetList segments;
    for (int i = 0; i < count; ++i) {
      // An empty or out-of-range groupValue marks no segment as chosen.
      const bool chosen = p.groupValue == i;
      // Precedence is chosen, then pressed, then unselected. With groupValue 1 and segment 2
      // pressed, segment 1 is filled with the selected colour, segment 2 with the pressed wash and
      // segment 0 with the unselected colour.
      Color fill = chosen ? selected : (pressed_ == i ? pressed : unselected);
      Color text = chosen ? unselected : selected;
      if (!enabled) {
        if (chosen) fill = p.disabledColor.value_or(fill.withOpacity(0.5));
        text = p.disabledTextColor.value_or(text.withOpacity(0.5));
      }
      // Segments after the first draw the divider on their left.
      const BorderSide divider = i > 0 ? BorderSide{border, 1} : BorderSide::none();
      // Each segment is at least 28 tall, with 12 by 4 padding, and its label is at 13 points.
      WidgetRef segment = make<Container>({
          .alignment = AlignmentGeometry(Alignment::center()),
          .padding = EdgeInsetsGeometry(EdgeInsets::symmetric(12, 4)),
          .decoration = BoxDecoration{.color = fill,
                                      .border = Border{.left = divider}},
          .constraints = BoxConstraints{0, kInfinity, kMinHeight, kInfinity},
          .child = make<DefaultTextStyle>({.data = {.style = theme.textTheme.textStyle.merge(
                                                        {.color = text, .fontSize = 13})},
                                           .child = p.children[i]}),
      });
      if (enabled) {
        GestureDetector::Props gestures{.behavior = HitTestBehavior::opaque, .child = segment};
        gestures.onTapDown = [this, i](const TapDownDetails&) { setPressed(i); };
        gestures.onTapCancel = [this] { setPressed(-1); };
        // Reads groupValue from the current widget rather than the captured props, and reports
        // only a change to a different index.
        gestures.onTap = [this, i] {
          setPressed(-1);
          if (widget().props.groupValue != i) widget().props.onValueChanged(i);
        };
        segment = make<MouseRegion>({.cursor = MouseCursor(SystemMouseCursor::click),
                                     .child = make<GestureDetector>(std::move(gestures))});
      }
      segments.push_back(make<Expanded>({.child = segment}));
    }
    WidgetRef row = make<IntrinsicWidth>({.child = make<Row>({
                                                               .children = std::move(segments)})});
    // Clipping with antiAlias rounds the square fills of the end segments to the 4-point outline.
    row = make<Container>({
        .decoration = BoxDecoration{.border = Border::all(BorderSide{border, 1}),
                                    .borderRadius = BorderRadiusGeometry(BorderRadius::circular(kRadius))},
        .clipBehavior = Clip::antiAlias,
        .child = row,
    });
    // The default padding is 16 on each side and none above or below.
    return make<Padding>({.padding = p.padding.value_or(EdgeInsets::symmetric(16, 0)), .child = row});
  }

 private:
  void setPressed(int index) {
    if (pressed_ != index) setState([this, index] { pressed_ = index; });
  }
  // The index of the segment under a tap in progress, or -1 for none.
  int pressed_ = -1;
};

}  // namespace

std::unique_ptr<StateBase> CupertinoSegmentedControl::createState() const {
  return std::make_unique<CupertinoSegmentedControlState>();
}

}  // namespace ui::cupertino
