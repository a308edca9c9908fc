/*
 * Builds a text control. Its style layers the theme role, then "style", then single properties
 * such as size, weight and color. Plain text becomes a paragraph built by the control's own
 * element. Selectable text gets a cursor and "tap" and "selection_change" events. Spans from the
 * "spans" children send their own events through spanHandlers, and the common layout properties
 * wrap the result.
 */
#include "tundel/controls/text_control.h"

#include "tundel/controls/client_actions.h"
#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/text_enums.h"
#include "tundel/utils/text_spans.h"
#include "tundel/utils/text_style.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/text/default_text_style.h"
#include "ui/widgets/text/selectable_text.h"
#include "ui/widgets/text/text.h"

namespace tundel {

namespace {

// Step 1: the theme's style, "style" over it, then the single properties.
ui::TextStyle textStyleOf(const Control& c, ui::BuildContext& context, bool hasSpans) {
  const SchemeColors colors = themeColorsOf(context);
  const ThemeColors* theme = &colors;
  ui::TextStyle style;
  // "theme_style" selects a text style of the material theme by its role.
  if (auto role = parseTextThemeRole(rawProperty(c, "theme_style")))
    style = ui::material::Theme::of(context).textTheme.style(ui::material::TextThemeStyle(int(*role)));
  if (auto own = getTextStyle(c, "style", theme)) style = style.merge(*own);
  // The single properties come after the merge, so each one wins over the same field in "style".
  if (auto overflow = getTextOverflow(c)) style.overflow = overflow;
  if (auto size = parseDouble(rawProperty(c, "size"))) style.fontSize = size;
  // The weight text is read once and feeds both the weight and the font variations.
  const std::string weight = valueText(rawProperty(c, "weight"));
  if (auto w = parseFontWeight(weight)) style.fontWeight = w;
  if (auto variations = parseFontVariations(weight)) style.fontVariations = variations;
  if (c.getBool("italic")) style.fontStyle = ui::FontStyle::italic;
  // Only a string sets the family. For the fallback list each item is turned into text.
  if (const Value family = rawProperty(c, "font_family"); family.isString()) style.fontFamily = valueText(family);
  if (const ValueList* fallback = rawProperty(c, "font_family_fallback").asList()) {
    std::vector<std::string> families;
    for (const Value& f : *fallback) families.push_back(valueText(f));
    style.fontFamilyFallback = std::move(families);
  }
  // When "color" is missing and there are spans, the surrounding default text style's color is set
  // on the style.
  if (auto color = getColor(c, "color", theme))
    style.color = color;
  else if (hasSpans)
    style.color = ui::DefaultTextStyle::of(context).style.color;
  if (auto bg = getColor(c, "bgcolor", theme)) style.backgroundColor = bg;
  return style;
}

// Span events go to the span's own control, and actions run on the span, not on the text.
SpanHandlers spanHandlers() {
  return {
      .sendEvent = [](const ControlRef& span, const std::string& event) { span->triggerEvent(event); },
      .runActions = [](const Control& span) { runControlActions(span); },
  };
}

// A missing, unparsable, zero or negative value means no limit: 0 gives nothing and 3 gives 3.
std::optional<int> maxLines(const Control& c) {
  const auto lines = parseInt(rawProperty(c, "max_lines"));
  if (!lines || *lines <= 0) return std::nullopt;
  return int(*lines);
}

}  // namespace

ui::WidgetRef TextControl::buildControl(ui::BuildContext& context) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "Text build: " + std::to_string(c->id()); });
  const std::string value = optionalText(*c, "value");
  std::vector<ui::TextSpan> spans = parseTextSpans(c->children("spans"), nullptr, spanHandlers());
  // Decides both the color fallback and whether "no_wrap" applies.
  const bool hasSpans = !spans.empty();
  const ui::TextStyle style = textStyleOf(*c, context, hasSpans);
  // Without a label, assistive technology reads the text itself.
  const std::string semantics = optionalText(*c, "semantics_label");
  const auto align = getTextAlign(*c);

  ui::WidgetRef text;
  if (!c->getBool("selectable")) {
    // The control's own element builds the paragraph: a page holds many
    // texts, and a Text element in between would only pass it on.
    text = ui::Text::paragraphFor(context, {
        .data = value,
        .spans = std::move(spans),
        .style = style,
        .textAlign = align,
        // Wrapping is turned off for plain text only.
        .softWrap = !hasSpans && c->getBool("no_wrap") ? std::optional(false) : std::nullopt,
        .overflow = style.overflow,
        .maxLines = maxLines(*c),
        .semanticsLabel = semantics,
    });
  } else {
    std::weak_ptr<Control> weak = c;
    ui::SelectableText::Props props{
        .data = value,
        .spans = std::move(spans),
        .style = style,
        .textAlign = align,
        .maxLines = maxLines(*c),
        .showCursor = c->getBool("show_selection_cursor"),
        .cursorWidth = parseDouble(rawProperty(*c, "selection_cursor_width"), 2.0),
        .cursorHeight = parseDouble(rawProperty(*c, "selection_cursor_height")),
        .enableInteractiveSelection = c->getBool("enable_interactive_selection", true),
        .semanticsLabel = semantics,
    };
    // The cursor color is parsed without the theme colors.
    if (auto color = getColor(*c, "selection_cursor_color")) props.cursorColor = color->toQColor();
    // The tap and selection handlers are set only when the control listens, and they hold the
    // control weakly.
    if (c->hasEventHandler("tap"))
      props.onTap = [weak] {
        if (ControlRef s = weak.lock()) s->triggerEvent("tap");
      };
    if (c->hasEventHandler("selection_change"))
      props.onSelectionChanged = [weak, value](const ui::TextSelection& selection, ui::SelectionChangedCause cause) {
        ControlRef s = weak.lock();
        if (!s) return;
        s->triggerEvent("selection_change", ValueMap{{"selected_text", value},
                                                     {"cause", std::string(ui::selectionChangedCauseName(cause))},
                                                     {"selection", textSelectionToMap(selection)}});
      };
    text = ui::make<ui::SelectableText>(std::move(props));
  }
  // Applies the common layout properties of the control around the paragraph or the selectable
  // text.
  return withLayoutProperties(context, c, std::move(text));
}

}  // namespace tundel
