// The wrapping steps, innermost first. Each step returns its input unchanged
// when its properties are absent, so a control without common properties
// costs no extra widgets.
#include "tundel/controls/layout_control.h"

#include "tundel/controls/control_badge.h"
#include "tundel/controls/control_tooltip.h"
#include "tundel/controls/size_change_reporter.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/transforms.h"
#include "tundel/widgets/error_control.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/aspect_ratio.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/animation/animated_size.h"
#include "ui/widgets/animation/animated_container.h"
#include "ui/widgets/animation/animated_opacity.h"
#include "ui/widgets/animation/animated_align.h"
#include "ui/widgets/animation/animated_padding.h"
#include "ui/widgets/animation/animated_positioned.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/effects/fractional_translation.h"
#include "ui/widgets/animation/tween_animation_builder.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tundel {

// Shown in place of a control that has left, top, right, bottom or animate_position while its
// parent is not flagged host_positioned.
const char* const kPositionOutsideHostMessage =
    "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" properties inside "
    "Stack control only and page.overlay.";

namespace {

using ui::WidgetRef;

// Every numeric layout property is parsed as a length, and whatever parseLength rejects counts as
// absent.
std::optional<double> number(const Control& control, std::string_view name) {
  return parseLength(rawProperty(control, name));
}

// True when the control's internals list name under skip_properties. Entries must equal the name
// as a Value, so only an exact string matches. This lets a control turn off the tooltip, size,
// margin or badge step.
bool skips(const Control& control, std::string_view name) {
  const ValueMap* internals = control.internals();
  const ValueList* skipped = internals ? (*internals)["skip_properties"].asList() : nullptr;
  if (!skipped) return false;
  return std::any_of(skipped->begin(), skipped->end(), [&](const Value& v) { return v == Value(name); });
}

// A parent flag counts only when the parent's internals hold exactly true; a control with no
// parent hosts nothing.
bool parentHosts(const Control& control, std::string_view flag) {
  const ControlRef parent = control.parent();
  const ValueMap* internals = parent ? parent->internals() : nullptr;
  return internals && (*internals)[flag] == Value(true);
}

// Timing of an animated step; its end raises "animation_end" with `aspect`
// when the control handles it.
ui::ImplicitAnimationTiming timing(const ImplicitAnimation& animation, const ControlRef& control,
                                   const char* aspect) {
  // The control is captured weakly, so an animation that ends after the control is gone raises
  // nothing.
  std::weak_ptr<Control> weak = control;
  return {animation.duration, animation.curve, [weak, aspect] {
            if (ControlRef c = weak.lock()) c->triggerEvent("animation_end", aspect);
          }};
}

// 1.
WidgetRef withOpacity(const ControlRef& control, WidgetRef child) {
  // With animate_opacity, an AnimatedOpacity is always built, and an absent opacity means 1. The
  // value is clamped to 0..1, so 1.5 becomes 1 and -0.2 becomes 0. Without the animation and
  // without opacity, no widget is added.
  const std::optional<double> opacity = number(*control, "opacity");
  if (const auto animation = getAnimation(*control, "animate_opacity")) {
    return ui::make<ui::AnimatedOpacity>({
        .opacity = std::clamp(opacity.value_or(1.0), 0.0, 1.0),
        .animation = timing(*animation, control, "opacity"),
        .child = std::move(child),
    });
  }
  if (!opacity) return child;
  return ui::make<ui::Opacity>({.opacity = std::clamp(*opacity, 0.0, 1.0), .child = std::move(child)});
}

// 2.
WidgetRef withTooltipStep(const ControlRef& control, const ThemeColors& theme, WidgetRef child) {
  if (skips(*control, "tooltip")) return child;
  return withTooltip(*control, &theme, std::move(child));
}

// 3.
WidgetRef withDirection(const Control& control, WidgetRef child) {
  // Only an explicit true adds an rtl Directionality; false or an absent value keeps the inherited
  // direction.
  if (!parseBool(rawProperty(control, "rtl"), false)) return child;
  return ui::make<ui::Directionality>({.textDirection = ui::TextDirection::rtl, .child = std::move(child)});
}

// 4. An animated size wraps even a control that sizes itself: the widget
// takes the new size at once, the animation eases towards it.
WidgetRef withSize(const ControlRef& control, bool ownSize, WidgetRef child) {
  // Skipping either width or height skips the whole step, for both dimensions and for
  // animate_size.
  if (skips(*control, "width") || skips(*control, "height")) return child;
  const std::optional<double> width = number(*control, "width");
  const std::optional<double> height = number(*control, "height");
  const bool sized = width || height;
  if (const auto animation = getAnimation(*control, "animate_size")) {
    // Size animations use plain timing and raise no animation_end.
    const ui::ImplicitAnimationTiming plain{animation->duration, animation->curve, {}};
    if (sized)
      return ui::make<ui::AnimatedContainer>(
          {.width = width, .height = height, .animation = plain, .child = std::move(child)});
    return ui::make<ui::AnimatedSize>({.animation = plain, .child = std::move(child)});
  }
  // A control that sizes itself (own.size) gets no SizedBox, though the animated size above still
  // applies to it.
  if (!sized || ownSize) return child;
  return ui::make<ui::SizedBox>({.width = width, .height = height, .child = std::move(child)});
}

// 5.
WidgetRef withRotation(const ControlRef& control, WidgetRef child) {
  const std::optional<RotationDetails> details = getRotationDetails(*control);
  const auto animation = getAnimation(*control, "animate_rotation");
  if (!animation) {
    if (!details) return child;
    return ui::make<ui::Transform>({
        .transform = ui::Matrix4::rotationZ(details->angle),
        .origin = details->origin,
        .alignment = details->alignment,
        .transformHitTests = details->transformHitTests,
        .child = std::move(child),
    });
  }
  // With animate_rotation but no rotation properties, the tween still runs, toward the default
  // RotationDetails' angle.
  const RotationDetails shape = details.value_or(RotationDetails{});
  // The builder receives the tweened angle on each tick and rebuilds the rotation; origin and
  // alignment are fixed at their target values.
  return ui::make<ui::TweenAnimationBuilder<double>>({
      .end = shape.angle,
      .builder = [shape](ui::BuildContext&, const double& angle, const WidgetRef& child) -> WidgetRef {
        return ui::make<ui::Transform>({
            .transform = ui::Matrix4::rotationZ(angle),
            .origin = shape.origin,
            .alignment = shape.alignment,
            .transformHitTests = shape.transformHitTests,
            .child = child,
        });
      },
      .animation = timing(*animation, control, "rotation"),
      .child = std::move(child),
  });
}

// 6.
WidgetRef withScale(const ControlRef& control, WidgetRef child) {
  const std::optional<ScaleDetails> details = getScale(*control);
  const auto animation = getAnimation(*control, "animate_scale");
  if (!animation && !details) return child;
  // scale_x and scale_y override the uniform scale on their own axes: scale 2 with scale_x 3 gives
  // scaling(3, 2). With nothing set, the scale is 1. When animated, only the uniform value is
  // tweened.
  const ScaleDetails shape = details.value_or(ScaleDetails{});
  const auto transform = [shape](double uniform, WidgetRef child) -> WidgetRef {
    return ui::make<ui::Transform>({
        .transform = ui::Matrix4::scaling(shape.scaleX.value_or(uniform), shape.scaleY.value_or(uniform)),
        .origin = shape.origin,
        .alignment = shape.alignment,
        .transformHitTests = shape.transformHitTests,
        .child = std::move(child),
    });
  };
  if (!animation) return transform(shape.scale.value_or(1.0), std::move(child));
  return ui::make<ui::TweenAnimationBuilder<double>>({
      .end = shape.scale.value_or(1.0),
      .builder = [transform](ui::BuildContext&, const double& uniform, const WidgetRef& child) {
        return transform(uniform, child);
      },
      .animation = timing(*animation, control, "scale"),
      .child = std::move(child),
  });
}

// 7.
WidgetRef withOffset(const ControlRef& control, WidgetRef child) {
  const std::optional<OffsetDetails> details = getOffsetDetails(*control);
  const auto animation = getAnimation(*control, "animate_offset");
  if (!animation && !details) return child;
  const OffsetDetails shape = details.value_or(OffsetDetails{});
  // The offset is a fraction of the child's size: x 0.5 moves it right by half its width.
  const ui::Offset target{shape.x, shape.y};
  if (!animation) {
    return ui::make<ui::FractionalTranslation>(
        {.translation = target, .transformHitTests = shape.transformHitTests, .child = std::move(child)});
  }
  // Only the hit-test flag is copied into the builder, since the tween supplies the offset.
  const bool hitTests = shape.transformHitTests;
  return ui::make<ui::TweenAnimationBuilder<ui::Offset>>({
      .end = target,
      .builder = [hitTests](ui::BuildContext&, const ui::Offset& offset, const WidgetRef& child) -> WidgetRef {
        return ui::make<ui::FractionalTranslation>(
            {.translation = offset, .transformHitTests = hitTests, .child = child});
      },
      .animation = timing(*animation, control, "offset"),
      .child = std::move(child),
  });
}

// 8.
WidgetRef withFlip(const Control& control, WidgetRef child) {
  const std::optional<FlipDetails> flip = getFlipDetails(control);
  if (!flip) return child;
  return ui::make<ui::Transform>({
      .transform = ui::Matrix4::scaling(flip->flipX ? -1 : 1, flip->flipY ? -1 : 1),
      .origin = flip->origin,
      .alignment = ui::Alignment::center(),
      .transformHitTests = flip->transformHitTests,
      .child = std::move(child),
  });
}

// 9.
WidgetRef withTransform(const Control& control, WidgetRef child) {
  const std::optional<TransformDetails> details = getTransformDetails(control);
  if (!details) return child;
  // Alignment is passed only when the details carry one, so the Transform keeps its own default
  // otherwise.
  std::optional<ui::AlignmentGeometry> alignment;
  if (details->alignment) alignment = *details->alignment;
  return ui::make<ui::Transform>({
      .transform = details->matrix,
      .origin = details->origin,
      .alignment = alignment,
      .transformHitTests = details->transformHitTests,
      .child = std::move(child),
  });
}

// 10.
WidgetRef withAspectRatio(const Control& control, WidgetRef child) {
  const std::optional<double> ratio = number(control, "aspect_ratio");
  // A ratio that is not positive and finite has no box to give.
  if (!ratio || !(*ratio > 0) || !std::isfinite(*ratio)) return child;
  return ui::make<ui::AspectRatio>({.aspectRatio = *ratio, .child = std::move(child)});
}

// 11.
WidgetRef withAlignment(const ControlRef& control, WidgetRef child) {
  // Nothing is added unless align parses, so animate_align alone has no effect.
  const std::optional<ui::Alignment> alignment = parseAlignment(rawProperty(*control, "align"));
  if (!alignment) return child;
  if (const auto animation = getAnimation(*control, "animate_align")) {
    return ui::make<ui::AnimatedAlign>(
        {.alignment = *alignment, .animation = timing(*animation, control, "align"), .child = std::move(child)});
  }
  return ui::make<ui::Align>({.alignment = *alignment, .child = std::move(child)});
}

// 12.
WidgetRef withMargin(const ControlRef& control, WidgetRef child) {
  if (skips(*control, "margin")) return child;
  // A skipped margin also skips animate_margin.
  const std::optional<ui::EdgeInsets> margin = parseMargin(rawProperty(*control, "margin"));
  if (!margin) return child;
  if (const auto animation = getAnimation(*control, "animate_margin")) {
    return ui::make<ui::AnimatedPadding>(
        {.padding = *margin, .animation = timing(*animation, control, "margin"), .child = std::move(child)});
  }
  return ui::make<ui::Padding>({.padding = *margin, .child = std::move(child)});
}

// 13.
WidgetRef withPosition(const ControlRef& control, WidgetRef child) {
  std::optional<double> left = number(*control, "left"), top = number(*control, "top"),
                        right = number(*control, "right"), bottom = number(*control, "bottom");
  const bool placed = left || top || right || bottom;
  const auto animation = getAnimation(*control, "animate_position");
  // Outside a host, any position or animate_position turns the control into an error box instead
  // of wrapping it.
  if (!parentHosts(*control, "host_positioned")) {
    if (!placed && !animation) return child;
    return errorControl("Error displaying " + control->type(), kPositionOutsideHostMessage);
  }
  if (animation) {
    // When animating with no offsets, the AnimatedPositioned gets left 0 and top 0.
    if (!placed) left = top = 0.0;
    return ui::make<ui::AnimatedPositioned>({
        .left = left,
        .top = top,
        .right = right,
        .bottom = bottom,
        .animation = timing(*animation, control, "position"),
        .child = std::move(child),
    });
  }
  if (!placed) return child;
  return ui::make<ui::Positioned>(
      {.left = left, .top = top, .right = right, .bottom = bottom, .child = std::move(child)});
}

// 14.
WidgetRef withBadgeStep(const ControlRef& control, const ThemeColors& theme, WidgetRef child) {
  if (skips(*control, "badge")) return child;
  return withBadge(*control, &theme, std::move(child));
}

// 15.
WidgetRef withSizeReporting(const ControlRef& control, WidgetRef child) {
  // Size reporting is added only when the control has a size_change handler.
  if (!control->hasEventHandler("size_change")) return child;
  return ui::make<SizeChangeReporter>({.control = control, .child = std::move(child)});
}

// 16.
WidgetRef withExpansion(const Control& control, WidgetRef child) {
  const Value expand = rawProperty(control, "expand");
  std::optional<int64_t> factor;
  // expand true gives flex 1 and false gives 0. An integer is clamped to 0..1048576, so -3 becomes
  // 0 and 5 stays 5. Any other type, or a parent without host_expanded, adds nothing.
  if (const bool* b = expand.asBool()) factor = *b ? 1 : 0;
  else if (const int64_t* i = expand.asInt()) factor = std::clamp<int64_t>(*i, 0, 1 << 20);
  if (!factor || !parentHosts(control, "host_expanded")) return child;
  // Loose lets the child stay smaller than its share; tight forces it to fill the share.
  const bool loose = parseBool(rawProperty(control, "expand_loose"), false);
  return ui::make<ui::Flexible>({
      .flex = int(*factor),
      .fit = loose ? ui::FlexFit::loose : ui::FlexFit::tight,
      .child = std::move(child),
  });
}

// Applies the steps innermost first. Opacity wraps the control's own widget directly, and
// expansion is outermost. Margin, position, badge and size reporting sit outside all the
// transforms, so the transforms do not move the margin or the badge.
WidgetRef layoutSteps(const ControlRef& control, const ThemeColors& theme, WidgetRef widget, OwnLayout own = {}) {
  widget = withOpacity(control, std::move(widget));
  widget = withTooltipStep(control, theme, std::move(widget));
  widget = withDirection(*control, std::move(widget));
  widget = withSize(control, own.size, std::move(widget));
  widget = withRotation(control, std::move(widget));
  widget = withScale(control, std::move(widget));
  widget = withOffset(control, std::move(widget));
  widget = withFlip(*control, std::move(widget));
  widget = withTransform(*control, std::move(widget));
  widget = withAspectRatio(*control, std::move(widget));
  widget = withAlignment(control, std::move(widget));
  widget = withMargin(control, std::move(widget));
  widget = withPosition(control, std::move(widget));
  widget = withBadgeStep(control, theme, std::move(widget));
  widget = withSizeReporting(control, std::move(widget));
  return withExpansion(*control, std::move(widget));
}

// A reduced chain for BaseControl: only opacity, tooltip, direction and expansion. There is no
// size, transform, alignment, margin, position, badge or size reporting.
WidgetRef baseSteps(const ControlRef& control, const ThemeColors& theme, WidgetRef widget) {
  widget = withOpacity(control, std::move(widget));
  widget = withTooltipStep(control, theme, std::move(widget));
  widget = withDirection(*control, std::move(widget));
  return withExpansion(*control, std::move(widget));
}

}  // namespace

// Runs the same steps as LayoutControl with the caller's own-layout flags, but without
// buildOrErrorBox, so a decode failure is not caught here.
ui::WidgetRef withLayoutProperties(ui::BuildContext& context, const ControlRef& control, ui::WidgetRef child,
                                   OwnLayout own) {
  const SchemeColors theme = themeColorsOf(context);
  return layoutSteps(control, theme, std::move(child), own);
}

ui::WidgetRef LayoutControl::build(ui::BuildContext& context) const {
  // An undecodable common property fails the control, shown in its place.
  const SchemeColors theme = themeColorsOf(context);
  return buildOrErrorBox(*props.control, [&] { return layoutSteps(props.control, theme, props.child); });
}

// Like LayoutControl, a failure in the reduced chain is shown in the control's place.
ui::WidgetRef BaseControl::build(ui::BuildContext& context) const {
  const SchemeColors theme = themeColorsOf(context);
  return buildOrErrorBox(*props.control, [&] { return baseSteps(props.control, theme, props.child); });
}

}  // namespace tundel
