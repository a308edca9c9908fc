/*
 * Flattens a span tree into one plain string and ranks how much a change between two trees
 * invalidates: a different text or child count forces layout, and otherwise styles and hook
 * presence decide, with the worst result among the children winning.
 */
#include "ui/text/text_span.h"

#include <algorithm>

namespace ui {

namespace {
void appendText(const TextSpan& span, QString& out) {
  out += QString::fromStdString(span.text);
  for (const TextSpan& c : span.children) appendText(c, out);
}
}  // namespace

QString TextSpan::toPlainText() const {
  QString out;
  appendText(*this, out);
  return out;
}

StyleChange TextSpan::compareTo(const TextSpan& o) const {
  // Structure and text are checked first, so the styles are never compared when the strings or
  // child counts differ.
  if (text != o.text || children.size() != o.children.size()) return StyleChange::layout;
  StyleChange worst = compareStyles(style, o.style);
  if (worst == StyleChange::layout) return worst;
  // A span that gains or loses hooks changes what hit testing finds.
  if (isInteractive() != o.isInteractive() && worst == StyleChange::identical) worst = StyleChange::paint;
  for (size_t i = 0; i < children.size(); ++i) {
    // StyleChange is ordered identical, paint, layout, so std::max keeps the worse result, and
    // reaching layout ends the walk early.
    worst = std::max(worst, children[i].compareTo(o.children[i]));
    if (worst == StyleChange::layout) break;
  }
  return worst;
}

}  // namespace ui
