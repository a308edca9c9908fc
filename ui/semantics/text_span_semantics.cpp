/*
 * Flattens a span tree depth-first into one label, each span's semantics label replacing its text,
 * and hands over the spelled-out byte ranges with it.
 */
#include "ui/semantics/text_span_semantics.h"

namespace ui {

namespace {

void collect(const TextSpan& span, std::string& text, std::vector<SemanticsData::Range>& spelledOut) {
  const size_t start = text.size();
  text += span.semanticsLabel.empty() ? span.text : span.semanticsLabel;
  // A span that adds no text records no empty range.
  if (span.spellOut && text.size() > start) spelledOut.push_back({start, text.size()});
  for (const TextSpan& child : span.children) collect(child, text, spelledOut);
}

}  // namespace

void describeTextSpan(const TextSpan& span, SemanticsData& data) {
  std::string text;
  std::vector<SemanticsData::Range> spelledOut;
  collect(span, text, spelledOut);
  data.appendLabel(text, spelledOut);
}

}  // namespace ui
