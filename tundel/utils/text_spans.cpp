/*
 * Converts span controls into text spans for rich text. parseInlineSpan reads one control's text,
 * style and flags, and recurses through parseTextSpans for its "spans" children. It attaches tap,
 * enter and exit callbacks that hold only weak references to the control. parseTextSpans drops
 * null entries and keeps order.
 */
#include "tundel/utils/text_spans.h"

#include "tundel/controls/client_actions.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/text_style.h"

namespace tundel {

std::optional<ui::TextSpan> parseInlineSpan(const ControlRef& span, const ThemeColors* theme,
                                            const SpanHandlers& handlers) {
  if (!span) return std::nullopt;
  // 1. Any change of a span rebuilds the text that owns it.
  span->setNotifyParent(true);

  // 2. Text, style and child spans.
  ui::TextSpan result;
  result.text = span->properties()["text"].toString();
  result.style = getTextStyle(*span, "style", theme).value_or(ui::TextStyle{});
  result.spellOut = parseBool(rawProperty(*span, "spell_out"), false);
  result.semanticsLabel = span->properties()["semantics_label"].toString();
  result.children = parseTextSpans(span->children("spans"), theme, handlers);

  // 3-4. Clicks and hover, for an enabled span whose owner sends events.
  if (!handlers.sendEvent || span->disabled()) return result;
  // Callbacks never own the control: each one locks the weak pointer first and returns silently
  // once the control is gone.
  std::weak_ptr<Control> weak = span;
  const auto send = [weak, sendEvent = handlers.sendEvent](const char* event) {
    if (ControlRef s = weak.lock()) sendEvent(s, event);
  };
  const bool clicks = span->hasEventHandler("click");
  // A tap handler is attached when the span has a click handler or client actions, so a span with
  // only a "url" still reacts to taps.
  if (clicks || hasControlActions(*span)) {
    result.onTap = [weak, send, clicks, runActions = handlers.runActions] {
      ControlRef s = weak.lock();
      if (!s) return;
      // Client actions run before the click event is sent; an empty runActions skips them.
      if (runActions && hasControlActions(*s)) runActions(*s);
      if (clicks) send("click");
    };
  }
  if (span->hasEventHandler("enter")) result.onEnter = [send] { send("enter"); };
  if (span->hasEventHandler("exit")) result.onExit = [send] { send("exit"); };
  return result;
}

std::vector<ui::TextSpan> parseTextSpans(const std::vector<ControlRef>& spans, const ThemeColors* theme,
                                         const SpanHandlers& handlers) {
  std::vector<ui::TextSpan> result;
  for (const ControlRef& span : spans) {
    if (auto parsed = parseInlineSpan(span, theme, handlers)) result.push_back(std::move(*parsed));
  }
  return result;
}

}  // namespace tundel
