/*
 * Builds the sliding segmented control: a padded rounded track holding a Stack of an optional
 * animated thumb beneath a Row of labels. The shown choice is groupValue, except during a thumb
 * drag, when dragging_ takes its place. The thumb and bold label then follow the pointer, and only
 * the drag's end reports a value. Taps on a segment report directly through their own detectors.
 * Drags are handled by the outer detector and need equal widths, because segmentAt divides the
 * track evenly.
 */
#include "ui/cupertino/cupertino_sliding_segmented_control.h"

#include "ui/animation/curves.h"
#include "ui/cupertino/cupertino_theme.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/animation/animated_align.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/fractionally_sized_box.h"
#include "ui/widgets/layout/intrinsic_width.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/text/default_text_style.h"

#include <algorithm>
#include <chrono>

namespace ui::cupertino {
namespace {

// Minimum segment height, and the corner radii of the track and of the thumb.
constexpr double kMinHeight = 28;
constexpr double kTrackRadius = 9;
constexpr double kThumbRadius = 7;

class CupertinoSlidingSegmentedControlState final : public State<CupertinoSlidingSegmentedControl> {
 public:
  WidgetRef build(BuildContext& context) override;

 private:
  // The equal-width segment under a local x, clamped to the segments.
  int segmentAt(double x) const {
    const int count = int(widget().props.children.size());
    const RenderBox* box = context().findRenderBox();
    // The measured width minus the track padding is the span the segments share; before layout
    // there is no box, and the width is 0.
    const double width = box ? box->size().width - padding().horizontal() : 0;
    if (count == 0 || width <= 0) return 0;
    // For example, a box 306 wide with 3 padding on each side leaves 300 for 3 segments of 100
    // each. An x of 153 gives (153 - 3) / 100 = 1.5, which truncates to segment 1. Points past
    // either end clamp to 0 or count - 1.
    return std::clamp(int((x - padding().left) / (width / count)), 0, count - 1);
  }
  // The default track padding is 3 horizontally and 2 vertically; segmentAt and the track share
  // it.
  EdgeInsets padding() const { return widget().props.padding.value_or(EdgeInsets::symmetric(3, 2)); }

  void dragStart(const DragStartDetails& d) {
    // Only a drag that starts on the thumb moves it.
    const std::optional<int> chosen = widget().props.groupValue;
    // With no groupValue there is no thumb, so nothing can be dragged.
    if (chosen && segmentAt(d.localPosition.dx) == *chosen) setState([&] { dragging_ = *chosen; });
  }
  void dragUpdate(const DragUpdateDetails& d) {
    if (!dragging_) return;
    const int over = segmentAt(d.localPosition.dx);
    // Rebuilds only when the pointer crosses into another segment; the thumb then animates there.
    if (over != *dragging_) setState([&] { dragging_ = over; });
  }
  void dragEnd() {
    if (!dragging_) return;
    // Kept before the reset, so the value survives clearing the drag.
    const int chosen = *dragging_;
    setState([&] { dragging_.reset(); });
    const auto& p = widget().props;
    // Reports only a real change. If the parent does not then update groupValue, the thumb goes
    // back to the old segment once dragging_ is cleared.
    if (p.onValueChanged && p.groupValue != chosen) p.onValueChanged(chosen);
  }

  std::optional<int> dragging_;  // the segment under the thumb while it is dragged
};

}  // namespace

WidgetRef CupertinoSlidingSegmentedControlState::build(BuildContext& context) {
  const CupertinoSlidingSegmentedControl::Props& props = widget().props;
  const CupertinoThemeData theme = CupertinoTheme::of(context);
  const bool dark = theme.brightness == Brightness::dark;
  const int count = int(props.children.size());
  const bool enabled = bool(props.onValueChanged);
  // During a drag, the segment under the thumb is shown as chosen before it is reported.
  const std::optional<int> shown = dragging_ ? dragging_ : props.groupValue;

  WidgetList segments;
  for (int i = 0; i < count; ++i) {
    const bool chosen = shown == i;
    // A disabled label uses the theme's text colour, or black, at 0.4 opacity; enabled labels keep
    // the theme colour. The chosen label is bold (600) and the others are at 400.
    WidgetRef segment = make<Container>({
        .alignment = AlignmentGeometry(Alignment::center()),
        .padding = EdgeInsetsGeometry(EdgeInsets::symmetric(12, 4)),
        .constraints = BoxConstraints{0, kInfinity, kMinHeight, kInfinity},
        .child = make<DefaultTextStyle>({
            .data = {.style = theme.textTheme.textStyle.merge(
                         {.color = enabled ? std::nullopt : std::optional(theme.textTheme.textStyle.color
                                                                              .value_or(Color::black())
                                                                              .withOpacity(0.4)),
                          .fontSize = 13,
                          .fontWeight = chosen ? 600 : 400})},
            .child = props.children[i],
        }),
    });
    if (enabled) {
      segment = make<MouseRegion>({
          .cursor = MouseCursor(SystemMouseCursor::click),
          .child = make<GestureDetector>({
              .onTap =
                  [f = props.onValueChanged, i, chosen = props.groupValue == i] {
                    if (!chosen) f(i);
                  },
              .behavior = HitTestBehavior::opaque,
              .child = segment,
          }),
      });
    }
    // With proportional widths each segment keeps its own width; otherwise Expanded inside
    // IntrinsicWidth gives them equal shares.
    segments.push_back(props.proportionalWidth ? segment : make<Expanded>({.child = segment}));
  }
  WidgetRef row = make<Row>({.children = std::move(segments)});
  if (!props.proportionalWidth) row = make<IntrinsicWidth>({.child = row});

  // The thumb slides under the chosen segment, placed by an alignment across
  // the equal segments; with proportional widths its place is unknown before
  // layout, so only the chosen label's weight shows the choice.
  WidgetList layers;
  if (!props.proportionalWidth && shown && *shown >= 0 && *shown < count) {
    // Maps the index onto the alignment range from -1 to 1. With 3 segments, 0 gives -1, 1 gives 0
    // and 2 gives 1. A single segment is centred at 0, which avoids dividing by zero.
    const double x = count == 1 ? 0 : -1.0 + 2.0 * *shown / (count - 1);
    // Stretched over the whole Stack, so the alignment spans the row. The thumb is 1/count wide,
    // fills the height, and slides over 300 ms with easeOut.
    layers.push_back(make<Positioned>({
        .left = 0.0, .top = 0.0, .right = 0.0, .bottom = 0.0,
        .child = make<AnimatedAlign>({
            .alignment = Alignment{x, 0},
            .animation = {.duration = std::chrono::milliseconds(300), .curve = Curves::easeOut},
            .child = make<FractionallySizedBox>({
                .widthFactor = 1.0 / count,
                .heightFactor = 1.0,
                .child = make<Container>({.decoration = BoxDecoration{
                                              .color = props.thumbColor.value_or(
                                                  dark ? Color(0xFF636366) : Color(0xFFFFFFFF)),
                                              .borderRadius = BorderRadiusGeometry(BorderRadius::circular(kThumbRadius)),
                                              .boxShadow = {BoxShadow{.color = Color(0x1F000000),
                                                                      .offset = {0, 3},
                                                                      .blurRadius = 8}},
                                          }}),
            }),
        }),
    }));
  }
  // Pushed last, so the labels are painted over the thumb.
  layers.push_back(row);
  WidgetRef track = make<Container>({
      .padding = EdgeInsetsGeometry(padding()),
      .decoration = BoxDecoration{.color = props.backgroundColor.value_or(dark ? Color(0x3D767680)
                                                                               : Color(0x1E767680)),
                                  .borderRadius = BorderRadiusGeometry(BorderRadius::circular(kTrackRadius))},
      .child = make<Stack>({.children = std::move(layers)}),
  });
  // The detector stays when it has nothing to do, so the track keeps its state.
  GestureDetector::Props drag{.behavior = HitTestBehavior::opaque, .child = std::move(track)};
  // Dragging is wired only for enabled equal-width controls, which are the only ones segmentAt can
  // map.
  if (enabled && !props.proportionalWidth) {
    drag.onHorizontalDragStart = [this](const DragStartDetails& d) { dragStart(d); };
    drag.onHorizontalDragUpdate = [this](const DragUpdateDetails& d) { dragUpdate(d); };
    drag.onHorizontalDragEnd = [this](const DragEndDetails&) { dragEnd(); };
    // A cancelled drag drops the thumb back to groupValue without reporting anything.
    drag.onHorizontalDragCancel = [this] { setState([&] { dragging_.reset(); }); };
  }
  return make<GestureDetector>(std::move(drag));
}

std::unique_ptr<StateBase> CupertinoSlidingSegmentedControl::createState() const {
  return std::make_unique<CupertinoSlidingSegmentedControlState>();
}

}  // namespace ui::cupertino
