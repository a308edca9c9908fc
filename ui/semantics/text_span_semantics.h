// What a paragraph's spans say to assistive technology: their texts in
// order, a span's semantics label instead of its own text, and the parts
// to spell out.
#pragma once

#include "ui/semantics/semantics_data.h"
#include "ui/text/text_span.h"

namespace ui {

// Appends the spans' text to `data`'s label as one line.
void describeTextSpan(const TextSpan& span, SemanticsData& data);

}  // namespace ui
