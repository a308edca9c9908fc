// How container widgets turn the controls in their properties into widgets:
// one child, a list of children keyed by control id (so a moved child keeps
// its state and a new control starts afresh), and the properties that take
// either a text or a control, or either an icon code or a control.
// Read next: control_widget.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/foundation/color.h"
#include "ui/text/text_style.h"
#include "ui/framework/widget.h"

#include <optional>
#include <string_view>

namespace tundel {

// The visible child control under `name` as a ControlWidget with `key`, or
// null. Sets the child's notifyParent to `notifyParent`.
ui::WidgetRef buildWidget(const Control& control, std::string_view name, ui::Key key = {},
                          bool notifyParent = false);
// The visible children under `name`, each a ControlWidget keyed by its id.
ui::WidgetList buildWidgets(const Control& control, std::string_view name);

struct TextOrWidgetOptions {
  std::optional<ui::TextStyle> textStyle = {};
  bool required = false;
  ui::WidgetRef errorWidget = {};
};
// A control gives buildWidget(name); a string a text in `textStyle`;
// anything else the error widget when required, else null.
ui::WidgetRef buildTextOrWidget(const Control& control, std::string_view name, TextOrWidgetOptions options = {});

struct IconOrWidgetOptions {
  std::optional<ui::Color> color = {};
  bool required = false;
  ui::WidgetRef errorWidget = {};
};
// A control gives buildWidget(name); an icon code the glyph resolved through
// the session's extensions (`context` finds the session), in `color`;
// otherwise, when required, the error widget or ErrorControl("Error
// displaying <type>", "<name> must be specified"), else null.
ui::WidgetRef buildIconOrWidget(ui::BuildContext& context, const Control& control, std::string_view name,
                                IconOrWidgetOptions options = {});

}  // namespace tundel
