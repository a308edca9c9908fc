// The build follows the box's two forms: the plain box (gestures around it
// when interactive) and the ink form (box, material surface, ink well, inner
// box). Blur, colour filter and ignoring pointers wrap either form.
#include "tundel/controls/container_control.h"

#include "tundel/controls/client_actions.h"
#include "tundel/controls/image_builder.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/alignment.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/borders.h"
#include "tundel/utils/box_decoration.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/utils/event_payloads.h"
#include "tundel/utils/gradients.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/painting_enums.h"
#include "tundel/utils/shadows.h"
#include "tundel/widgets/control_children.h"
#include "ui/foundation/debug_print.h"
#include "ui/images/image_cache.h"
#include "ui/material/ink/ink_well.h"
#include "ui/material/surface/material.h"
#include "ui/widgets/animation/animated_container.h"
#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/effects/backdrop_filter.h"
#include "ui/widgets/effects/clip_rect.h"
#include "ui/widgets/effects/clip_rrect.h"
#include "ui/widgets/effects/color_filtered.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/container.h"

namespace tundel {

namespace {

using ui::WidgetRef;

// What the box is made of, decoded once per build.
struct Box {
  // An absent size, inset or alignment stays empty, so the box leaves it unset rather than forcing
  // zero.
  std::optional<double> width, height;
  std::optional<ui::EdgeInsets> padding, margin;
  std::optional<ui::Alignment> alignment;
  ui::BoxDecoration decoration;
  std::optional<ui::BoxDecoration> foreground;
  std::optional<ui::BorderRadius> borderRadius;
  // decodeBox replaces this default with antiAlias when a border radius is present.
  ui::Clip clip = ui::Clip::none;
  std::optional<ImplicitAnimation> animation;
  // The background image's source; its picture loads separately.
  Value imageSource;
};

// Reads every box property from the control in one pass; colours may name roles of `theme`. The
// decoded picture goes into the decoration, and its source is kept apart so withDecorationImage
// can resolve it.
Box decodeBox(const Control& control, const ThemeColors* theme) {
  Box box;
  box.width = parseLength(rawProperty(control, "width"));
  box.height = parseLength(rawProperty(control, "height"));
  box.padding = getEdgeInsets(control, "padding");
  box.margin = getEdgeInsets(control, "margin");
  box.alignment = getAlignment(control, "alignment");
  box.borderRadius = getBorderRadius(control, "border_radius");
  const ui::BoxShape shape = getBoxShape(control);
  std::optional<ui::DecorationImage> image;
  if (auto decoded = getDecorationImage(control, "image", theme)) {
    image = decoded->image;
    box.imageSource = decoded->source;
  }
  // One decoration combines blend mode, border, radius, shadows, colour, gradient, image and
  // shape; the radius is shared with the clip choice and the blur clip below.
  box.decoration = boxDecorationFromDetails(parseBlendMode(rawProperty(control, "blend_mode")),
                                            getBorder(control, theme), box.borderRadius,
                                            getBoxShadows(control, "shadow", theme), getColor(control, "bgcolor", theme),
                                            getGradient(control, "gradient", theme), image, shape);
  if (auto foreground = getBoxDecoration(control, "foreground_decoration", theme))
    box.foreground = foreground->decoration;
  // The default clip depends on the radius. For example, border_radius 8 with no clip_behavior
  // gives antiAlias, while no radius gives none. value_or(none) covers the case where getClip
  // yields nothing.
  box.clip = getClip(control, "clip_behavior", box.borderRadius ? ui::Clip::antiAlias : ui::Clip::none)
                 .value_or(ui::Clip::none);
  box.animation = getAnimation(control, "animate");
  return box;
}

// onEnd is attached only when reportEnd is set and the control handles "animation_end". Because
// only the outer box passes reportEnd, the ink form's two animated boxes report once and not
// twice. The weak pointer keeps the callback from holding the control, so an ended animation after
// the control is gone does nothing.
ui::ImplicitAnimationTiming timing(const ImplicitAnimation& animation, const ControlRef& control, bool reportEnd) {
  ui::ImplicitAnimationTiming t{animation.duration, animation.curve, {}};
  if (reportEnd && control->hasEventHandler("animation_end")) {
    std::weak_ptr<Control> weak = control;
    t.onEnd = [weak] {
      if (ControlRef c = weak.lock()) c->triggerEvent("animation_end", "container");
    };
  }
  return t;
}

// The box with its size, margin and decorations around `child`; `inner`
// takes only the padding and alignment (the ink form's inside box).
WidgetRef boxOf(const Box& box, const ControlRef& control, WidgetRef child, bool outer, bool inner) {
  // With an animation, an AnimatedContainer receives the same split of fields so that changes
  // tween. A half that is not asked for gets empty values and no clip.
  if (box.animation) {
    return ui::make<ui::AnimatedContainer>({
        .alignment = inner ? box.alignment : std::nullopt,
        .padding = inner ? box.padding : std::nullopt,
        .decoration = outer ? std::optional(box.decoration) : std::nullopt,
        .foregroundDecoration = outer ? box.foreground : std::nullopt,
        .width = outer ? box.width : std::nullopt,
        .height = outer ? box.height : std::nullopt,
        .margin = outer ? box.margin : std::nullopt,
        .clipBehavior = outer ? box.clip : ui::Clip::none,
        .animation = timing(*box.animation, control, outer),
        .child = std::move(child),
    });
  }
  ui::Container::Props props{.child = std::move(child)};
  // plainForm sets both flags for one box. The ink form sets only inner for the box inside the ink
  // well and only outer for the box around the material.
  if (inner) {
    if (box.alignment) props.alignment = ui::AlignmentGeometry(*box.alignment);
    if (box.padding) props.padding = ui::EdgeInsetsGeometry(*box.padding);
  }
  if (outer) {
    props.decoration = box.decoration;
    props.foregroundDecoration = box.foreground;
    props.width = box.width;
    props.height = box.height;
    if (box.margin) props.margin = ui::EdgeInsetsGeometry(*box.margin);
    props.clipBehavior = box.clip;
  }
  return ui::make<ui::Container>(std::move(props));
}

// Records which interactions the control listens for. Control actions count like a click for the
// tap callback and the cursor; hover or long press alone leaves the cursor deferred.
struct Handlers {
  bool click = false, tapDown = false, longPress = false, hover = false, actions = false;
  bool interactive() const { return click || tapDown || longPress || hover || actions; }
  bool clickCursor() const { return click || tapDown || actions; }
};

// Returns empty unless there is a click handler or control actions. Actions run first and the
// "click" event follows. The weak lock turns a tap after the control is gone into a no-op.
std::function<void()> onTap(const ControlRef& control, const Handlers& h) {
  if (!h.click && !h.actions) return {};
  std::weak_ptr<Control> weak = control;
  return [weak] {
    ControlRef c = weak.lock();
    if (!c) return;
    runControlActions(*c);
    if (c->hasEventHandler("click")) c->triggerEvent("click");
  };
}

// The tap position details are sent as a map with the "tap_down" event.
std::function<void(const ui::TapDownDetails&)> onTapDown(const ControlRef& control, const Handlers& h) {
  if (!h.tapDown) return {};
  std::weak_ptr<Control> weak = control;
  return [weak](const ui::TapDownDetails& details) {
    if (ControlRef c = weak.lock()) c->triggerEvent("tap_down", tapDownToMap(details));
  };
}

std::function<void()> onLongPress(const ControlRef& control, const Handlers& h) {
  if (!h.longPress) return {};
  std::weak_ptr<Control> weak = control;
  return [weak] {
    if (ControlRef c = weak.lock()) c->triggerEvent("long_press");
  };
}

std::function<void(bool)> onHover(const ControlRef& control, const Handlers& h) {
  if (!h.hover) return {};
  std::weak_ptr<Control> weak = control;
  return [weak](bool hovered) {
    if (ControlRef c = weak.lock()) c->triggerEvent("hover", hovered);
  };
}

// Without handling, the single box is returned as it is. Otherwise a GestureDetector goes inside a
// MouseRegion. The region is not opaque, so pointers still reach what lies behind it.
WidgetRef plainForm(const Box& box, const ControlRef& control, const Handlers& h, bool handle, WidgetRef child) {
  WidgetRef result = boxOf(box, control, std::move(child), true, true);
  if (!handle) return result;
  // The hover callback is built once because both onEnter (true) and onExit (false) reuse it.
  const auto hover = onHover(control, h);
  result = ui::make<ui::GestureDetector>({
      .onTapDown = onTapDown(control, h),
      .onTap = onTap(control, h),
      .onLongPress = onLongPress(control, h),
      .child = std::move(result),
  });
  return ui::make<ui::MouseRegion>({
      .onEnter = hover ? ui::MouseRegion::Fn([hover](const ui::PointerEvent&) { hover(true); }) : nullptr,
      .onExit = hover ? ui::MouseRegion::Fn([hover](const ui::PointerEvent&) { hover(false); }) : nullptr,
      .cursor = h.clickCursor() ? ui::MouseCursor(ui::SystemMouseCursor::click) : ui::MouseCursor::defer(),
      .opaque = false,
      .child = std::move(result),
  });
}

// A circle shape gets a zero ink radius whatever border_radius says; any other shape uses the box
// radius, or zero when none is set.
WidgetRef inkForm(const Box& box, const ControlRef& control, const Handlers& h, WidgetRef child) {
  const ui::BorderRadius radius = box.decoration.shape == ui::BoxShape::circle
                                      ? ui::BorderRadius::zero()
                                      : box.borderRadius.value_or(ui::BorderRadius::zero());
  // The ink well answers a tap when a click or a tap-down is wanted.
  std::function<void()> tap = onTap(control, h);
  // With a tap_down handler but no click or actions, onTap is a no-op instead of empty, so the
  // well still takes the tap.
  if (!tap && h.tapDown) tap = [] {};
  WidgetRef ink = ui::make<ui::material::InkWell>({
      .onTap = std::move(tap),
      .onTapDown = onTapDown(control, h),
      .onLongPress = onLongPress(control, h),
      .onHover = onHover(control, h),
      .mouseCursor = ui::WidgetStateProperty<ui::MouseCursor>::all(
          h.clickCursor() ? ui::MouseCursor(ui::SystemMouseCursor::click) : ui::MouseCursor::defer()),
      .borderRadius = radius,
      .splashColor = getColor(*control, "ink_color"),
      .child = boxOf(box, control, std::move(child), false, true),
  });
  // A transparent material with the same radius as the well sits between the outer decorated box
  // and the ink well.
  WidgetRef surface = ui::make<ui::material::Material>({
      .type = ui::material::MaterialType::transparency,
      .borderRadius = radius,
      .animationDuration = std::chrono::milliseconds(200),
      .child = std::move(ink),
  });
  // Decoration, size, margin and clip sit outside the surface, while padding and alignment stay in
  // the inner box within the well.
  return boxOf(box, control, std::move(surface), true, false);
}

// A null "blur" leaves the child unchanged. The backdrop filter is clipped to the box, rounded
// when a border radius is set and rectangular otherwise.
WidgetRef withBlur(const Control& control, const Box& box, WidgetRef child) {
  const Value blurValue = rawProperty(control, "blur");
  if (blurValue.isNull()) return child;
  const auto blur = parseBlur(blurValue);
  if (!blur) return child;
  child = ui::make<ui::BackdropFilter>({.filter = *blur, .child = std::move(child)});
  if (box.borderRadius)
    return ui::make<ui::ClipRRect>({.borderRadius = *box.borderRadius, .child = std::move(child)});
  return ui::make<ui::ClipRect>({.child = std::move(child)});
}

// The background image loads through the image cache; the box is built
// again with its picture once it is there.
WidgetRef withDecorationImage(ui::BuildContext& context, const Box& box,
                              const std::function<WidgetRef(const Box&)>& build) {
  // The box is built directly once, with no stream, when there is no decoration image or when no
  // provider can be made for its source.
  if (!box.decoration.image) return build(box);
  const std::optional<ui::ImageSource> source = getImageProvider(context, box.imageSource);
  if (!source) return build(box);
  // The builder captures the stream's shared_ptr, so the stream lives as long as the builder. The
  // builder runs again each time the stream notifies.
  std::shared_ptr<ui::ImageStream> stream = ui::ImageCache::instance().resolve(*source);
  return ui::make<ui::ListenableBuilder>({
      .listenable = stream.get(),
      .builder = [stream, box, build](ui::BuildContext&, const WidgetRef&) {
        // A copy of the box takes the first frame once the stream is ready. Until then, build sees
        // the decoded decoration image unchanged.
        Box loaded = box;
        if (stream->status() == ui::ImageStream::Status::ready && stream->image())
          loaded.decoration.image->image = stream->image()->first();
        return build(loaded);
      },
  });
}

}  // namespace

// Worked cases: 5 gives sigma 5,5; [3] gives 3,3; [3, 6] gives 3,6; [] gives 0,0. A map without
// sigma keys gives 0,0 and keeps the default tile mode unless "tile_mode" parses.
std::optional<ui::ImageFilter> parseBlur(const Value& value) {
  if (value.isNumber()) {
    const double sigma = parseDouble(value, 0.0);
    return ui::ImageFilter{sigma, sigma};
  }
  if (const ValueList* list = value.asList()) {
    if (list->empty()) return ui::ImageFilter{0, 0};
    const double x = parseDouble((*list)[0], 0.0);
    return ui::ImageFilter{x, list->size() > 1 ? parseDouble((*list)[1], 0.0) : x};
  }
  if (const ValueMap* map = value.asMap()) {
    ui::ImageFilter filter{parseDouble((*map)["sigma_x"], 0.0), parseDouble((*map)["sigma_y"], 0.0)};
    if (auto mode = parseTileMode((*map)["tile_mode"])) filter.tileMode = *mode;
    return filter;
  }
  return ui::ImageFilter{0, 0};
}

// The content child is built once and shared by every rebuild that the image builder triggers.
WidgetRef ContainerControl::buildControl(ui::BuildContext& context) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "Container build: " + std::to_string(c->id()); });
  const SchemeColors colors = themeColorsOf(context);
  const Box box = decodeBox(*c, &colors);
  const WidgetRef child = buildWidget(*c, "content");

  const Handlers h{.click = c->hasEventHandler("click"),
                   .tapDown = c->hasEventHandler("tap_down"),
                   .longPress = c->hasEventHandler("long_press"),
                   .hover = c->hasEventHandler("hover"),
                   .actions = hasControlActions(*c)};
  // A disabled control keeps its box but gets no gesture or ink layer. "ink" applies only when
  // something is handled; for example, ink true with no handlers gives the plain box.
  const bool handle = h.interactive() && !c->disabled();
  const bool ink = handle && c->getBool("ink");
  // Captures are by value because the image builder may call this lambda again after this build
  // has returned.
  WidgetRef result = withDecorationImage(context, box, [c, h, handle, ink, child](const Box& b) {
    return ink ? inkForm(b, c, h, child) : plainForm(b, c, h, handle, child);
  });
  // Blur, colour filter and ignore-pointer wrap in that order, so IgnorePointer is outermost and
  // covers the whole stack.
  result = withBlur(*c, box, std::move(result));
  if (auto filter = parseColorFilter(rawProperty(*c, "color_filter"), &colors))
    result = ui::make<ui::ColorFiltered>({.colorFilter = *filter, .child = std::move(result)});
  if (c->getBool("ignore_interactions"))
    result = ui::make<ui::IgnorePointer>({.ignoring = true, .child = std::move(result)});
  // Without a margin or an animation the outermost box is the container's
  // own tight one for "width" and "height"; the size step would repeat it.
  return withLayoutProperties(context, c, std::move(result), {.size = !box.margin && !box.animation});
}

}  // namespace tundel
