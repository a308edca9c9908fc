/*
 * Wraps child controls in ControlWidgets for container widgets. buildWidget handles a single named
 * child and sets whether that child notifies its parent. buildWidgets keys each child by control
 * id and sets notifyParent to false. The text-or-widget and icon-or-widget helpers read the raw
 * property: a control goes through buildWidget, a string or an icon code becomes a Text, and
 * otherwise they fall back to an error widget or null.
 */
#include "tundel/widgets/control_children.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/utils/icons.h"
#include "tundel/utils/numbers.h"
#include "tundel/widgets/control_widget.h"
#include "tundel/widgets/error_control.h"
#include "ui/widgets/text/text.h"

namespace tundel {
namespace {

constexpr double kIconSize = 24;

// A line height of 1.0 keeps the line box the same height as the glyph size of 24.
ui::WidgetRef iconGlyph(const ui::IconData& icon, std::optional<ui::Color> color) {
  return ui::make<ui::Text>({
      .data = icon.glyphText,
      .style = {.color = color, .fontSize = kIconSize, .fontFamily = icon.fontFamily, .height = 1.0},
  });
}

}  // namespace

ui::WidgetRef buildWidget(const Control& control, std::string_view name, ui::Key key, bool notifyParent) {
  ControlRef child = control.child(name);
  if (!child) return nullptr;
  // The flag is set on the child control before it is wrapped, so the ControlWidget is built with
  // it in place.
  child->setNotifyParent(notifyParent);
  return ui::make<ControlWidget>({.control = std::move(child), .key = std::move(key)});
}

ui::WidgetList buildWidgets(const Control& control, std::string_view name) {
  ui::WidgetList widgets;
  for (ControlRef& child : control.children(name)) {
    // Children built as a list never notify their parent.
    child->setNotifyParent(false);
    const int64_t id = child->id();
    // The id is read before `child` is moved into the widget.
    widgets.push_back(ui::make<ControlWidget>({.control = std::move(child), .key = ui::ValueKey(id)}));
  }
  return widgets;
}

ui::WidgetRef buildTextOrWidget(const Control& control, std::string_view name, TextOrWidgetOptions options) {
  const Value value = rawProperty(control, name);
  // A control is built with an empty key and no parent notification.
  if (value.isControl()) return buildWidget(control, name);
  if (const std::string* text = value.asString())
    return ui::make<ui::Text>({.data = *text, .style = options.textStyle.value_or(ui::TextStyle{})});
  return options.required ? options.errorWidget : nullptr;
}

ui::WidgetRef buildIconOrWidget(ui::BuildContext& context, const Control& control, std::string_view name,
                                IconOrWidgetOptions options) {
  const Value value = rawProperty(control, name);
  if (value.isControl()) {
    // If buildWidget gives null, control falls through to the required/error handling below.
    if (ui::WidgetRef widget = buildWidget(control, name)) return widget;
  } else if (value.isInt()) {
    const TundelBackend* backend = TundelBackend::of(context);
    // Without a backend in the context, the built-in iconDataForCode resolver is used.
    const std::optional<ui::IconData> icon =
        parseIconData(value, backend ? backend->iconResolver() : IconResolver(iconDataForCode));
    if (icon) return iconGlyph(*icon, options.color);
  }
  // The fallbacks run in order: null when the property is not required, then the caller's error
  // widget, then an ErrorControl naming the control type and the property.
  if (!options.required) return nullptr;
  if (options.errorWidget) return options.errorWidget;
  return errorControl("Error displaying " + control.type(), std::string(name) + " must be specified");
}

}  // namespace tundel
