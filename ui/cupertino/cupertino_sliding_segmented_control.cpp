#include "ui/cupertino/cupertino_sliding_segmented_control.h"

#include "ui/animation/curves.h"
#include "ui/cupertino/cupertino_theme.h"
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

#include <chrono>

namespace ui::cupertino {
namespace {

constexpr double kMinHeight = 28;
constexpr double kTrackRadius = 9;
constexpr double kThumbRadius = 7;

}  // namespace

WidgetRef CupertinoSlidingSegmentedControl::build(BuildContext& context) const {
  const CupertinoThemeData theme = CupertinoTheme::of(context);
  const bool dark = theme.brightness == Brightness::dark;
  const int count = int(props.children.size());
  const bool enabled = bool(props.onValueChanged);

  WidgetList segments;
  for (int i = 0; i < count; ++i) {
    const bool chosen = props.groupValue == i;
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
                  [f = props.onValueChanged, i, chosen] {
                    if (!chosen) f(i);
                  },
              .behavior = HitTestBehavior::opaque,
              .child = segment,
          }),
      });
    }
    segments.push_back(props.proportionalWidth ? segment : make<Expanded>({.child = segment}));
  }
  WidgetRef row = make<Row>({.children = std::move(segments)});
  if (!props.proportionalWidth) row = make<IntrinsicWidth>({.child = row});

  // The thumb slides under the chosen segment, placed by an alignment across
  // the equal segments; with proportional widths its place is unknown before
  // layout, so only the chosen label's weight shows the choice.
  WidgetList layers;
  if (!props.proportionalWidth && props.groupValue && *props.groupValue >= 0 && *props.groupValue < count) {
    const double x = count == 1 ? 0 : -1.0 + 2.0 * *props.groupValue / (count - 1);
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
  layers.push_back(row);
  return make<Container>({
      .padding = EdgeInsetsGeometry(props.padding.value_or(EdgeInsets::symmetric(3, 2))),
      .decoration = BoxDecoration{
          .color = props.backgroundColor.value_or(dark ? Color(0x3D767680) : Color(0x1E767680)),
          .borderRadius = BorderRadiusGeometry(BorderRadius::circular(kTrackRadius))},
      .child = make<Stack>({.children = std::move(layers)}),
  });
}

}  // namespace ui::cupertino
