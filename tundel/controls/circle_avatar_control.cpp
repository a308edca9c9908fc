/*
 * Builds a circle avatar as a stack of layers inside box constraints taken from the radius
 * properties. The layers are a filled circle in the background colour, an optional background
 * image, an optional foreground image and centred content in the foreground colour. An image layer
 * that fails sends "image_error" to the control with the layer's name.
 */
#include "tundel/controls/circle_avatar_control.h"

#include "tundel/controls/image_builder.h"
#include "tundel/controls/layout_control.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"
#include "tundel/widgets/control_children.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/theme/color_scheme.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/clip_oval.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/constrained_box.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/text/default_text_style.h"

namespace tundel {

namespace {

// A radius of 20 gives an avatar 40 across.
constexpr double kDefaultRadius = 20;

// A circle-clipped image covering the avatar; failures report which layer.
ui::WidgetRef layer(ui::BuildContext& context, const ControlRef& control, std::string_view name, const char* which) {
  const Value src = rawProperty(*control, name);
  // No source means no layer, not an empty one.
  if (src.isNull()) return nullptr;
  // Cover makes the image fill the whole box before it is clipped to an oval.
  ImageOptions options{.settings = {.fit = ui::BoxFit::cover}};
  std::weak_ptr<Control> weak = control;
  // Holds the control weakly and reports "background" or "foreground", whichever layer failed.
  options.onError = [weak, which](const std::string&) {
    if (ControlRef c = weak.lock()) c->triggerEvent("image_error", which);
  };
  // A failed layer shows nothing: the colour and content stay visible.
  options.errorContent = ui::make<ui::ConstrainedBox>({});
  return ui::make<ui::ClipOval>({.child = buildImage(context, src, options)});
}

}  // namespace

ui::WidgetRef CircleAvatarControl::buildControl(ui::BuildContext& context) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "CircleAvatar build: " + std::to_string(c->id()); });
  const ui::material::ColorScheme& scheme = ui::material::Theme::of(context).colorScheme;
  // Without "color" or "bgcolor", the scheme's primary container pair is used.
  const ui::Color foreground = getColor(*c, "color").value_or(scheme.onPrimaryContainer);
  const ui::Color background = getColor(*c, "bgcolor").value_or(scheme.primaryContainer);

  // A radius fixes the size; otherwise the bounds (20 each when absent).
  const auto radius = parseLength(rawProperty(*c, "radius"));
  // For example, a radius of 30 fixes the box at 60 by 60. Without one, a min_radius of 10 and a
  // max_radius of 25 allow 20 to 50, and neither set gives 40 by 40.
  const double minRadius = radius ? *radius : parseLength(rawProperty(*c, "min_radius"), kDefaultRadius);
  const double maxRadius = radius ? *radius : parseLength(rawProperty(*c, "max_radius"), kDefaultRadius);

  ui::WidgetList layers;
  // The colour circle sits at the bottom of the stack, so images and content paint over it.
  layers.push_back(ui::make<ui::Container>({
      .decoration = ui::BoxDecoration{.color = background, .shape = ui::BoxShape::circle},
  }));
  if (auto image = layer(context, c, "background_image_src", "background")) layers.push_back(std::move(image));
  if (auto image = layer(context, c, "foreground_image_src", "foreground")) layers.push_back(std::move(image));
  // The foreground colour goes to text built from "content" and, merged into the inherited default
  // text style, to anything a content control shows.
  if (auto content = buildTextOrWidget(*c, "content", {.textStyle = ui::TextStyle{.color = foreground}})) {
    ui::DefaultTextStyleData text = ui::DefaultTextStyle::of(context);
    text.style = text.style.merge(ui::TextStyle{.color = foreground});
    layers.push_back(ui::make<ui::Center>({.child = ui::make<ui::DefaultTextStyle>({.data = text, .child = content})}));
  }
  // Taking the larger of the two radii keeps the maximum at least the minimum; a max_radius of 5
  // under a min_radius of 10 gives a fixed 20.
  ui::WidgetRef avatar = ui::make<ui::ConstrainedBox>({
      .constraints = {.minWidth = 2 * minRadius, .maxWidth = 2 * std::max(minRadius, maxRadius),
                      .minHeight = 2 * minRadius, .maxHeight = 2 * std::max(minRadius, maxRadius)},
      .child = ui::make<ui::Stack>({.fit = ui::StackFit::expand, .children = std::move(layers)}),
  });
  // The finished avatar is wrapped in LayoutControl like the other controls.
  return ui::make<LayoutControl>({.control = c, .child = std::move(avatar)});
}

}  // namespace tundel
