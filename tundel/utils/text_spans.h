// Rich text from span controls: each span's text, style and child spans,
// with clicks, pointer enter and exit sent for the span's own control.
// Spans are inert unless the owning widget gives a way to send events.
// Changing any span rebuilds the whole text (its controls notify their
// parent). Read next: text_style.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/text/text_span.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tundel {

class ThemeColors;

struct SpanHandlers {
  // Sends the event (by name, without "on_") for a span control.
  std::function<void(const ControlRef& span, const std::string& event)> sendEvent = {};
  // Runs a span's client actions ("url", "action").
  std::function<void(const Control& span)> runActions = {};
};

// One span and its visible child spans; nothing for a value that is no control.
std::optional<ui::TextSpan> parseInlineSpan(const ControlRef& span, const ThemeColors* theme,
                                            const SpanHandlers& handlers);
// Every span that gives one.
std::vector<ui::TextSpan> parseTextSpans(const std::vector<ControlRef>& spans, const ThemeColors* theme,
                                         const SpanHandlers& handlers);

}  // namespace tundel
