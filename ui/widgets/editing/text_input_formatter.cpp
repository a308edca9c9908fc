#include "ui/widgets/editing/text_input_formatter.h"

#include "ui/widgets/editing/text_boundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

namespace {

// Where old and new text differ: [start, oldEnd) of the old text became
// [start, newEnd) of the new one.
struct Change {
  int start, oldEnd, newEnd;
};

Change changeBetween(const QString& before, const QString& after) {
  const int a = int(before.size()), b = int(after.size());
  int prefix = 0;
  while (prefix < a && prefix < b && before[prefix] == after[prefix]) ++prefix;
  // Two emoji may share their first UTF-16 unit: the change starts at the
  // whole pair.
  if (prefix > 0 && after[prefix - 1].isHighSurrogate()) --prefix;
  int suffix = 0;
  while (suffix < a - prefix && suffix < b - prefix && before[a - 1 - suffix] == after[b - 1 - suffix]) ++suffix;
  if (suffix > 0 && after[b - suffix].isLowSurrogate()) --suffix;
  return {prefix, a - suffix, b - suffix};
}

// Maps an offset of the text before an edit of [start, end) to the text
// after it, where that stretch became `replacementLength` long.
int mapOffset(int offset, int start, int end, int replacementLength) {
  if (offset <= start) return offset;
  if (offset >= end) return offset - (end - start) + replacementLength;
  return start + std::min(offset - start, replacementLength);
}

TextEditingValue replaceRange(const TextEditingValue& value, int start, int end, const QString& with) {
  TextEditingValue out = value;
  out.text = value.text.left(start) + with + value.text.mid(end);
  const int n = int(with.size());
  out.selection.baseOffset = mapOffset(value.selection.baseOffset, start, end, n);
  out.selection.extentOffset = mapOffset(value.selection.extentOffset, start, end, n);
  if (value.composing.isValid())
    out.composing = {mapOffset(value.composing.start, start, end, n), mapOffset(value.composing.end, start, end, n)};
  return out;
}

}  // namespace

int characterCount(const QString& text) {
  int count = 0;
  for (int i = 0; i < text.size(); i = nextGraphemeBoundary(text, i)) ++count;
  return count;
}

TextEditingValue FilteringTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                               const TextEditingValue& newValue) const {
  const Change c = changeBetween(oldValue.text, newValue.text);
  if (c.newEnd <= c.start || !pattern_.isValid()) return newValue;
  // Only the inserted stretch is filtered: text that was there stays.
  const QString inserted = newValue.text.mid(c.start, c.newEnd - c.start);
  QString kept;
  int last = 0;
  for (auto it = pattern_.globalMatch(inserted); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.capturedLength() == 0) continue;
    const int s = int(m.capturedStart()), e = int(m.capturedEnd());
    if (allow_) {
      if (s > last) kept += replacement_;
      kept += inserted.mid(s, e - s);
    } else {
      kept += inserted.mid(last, s - last) + replacement_;
    }
    last = e;
  }
  if (allow_ && last < inserted.size()) kept += replacement_;
  if (!allow_) kept += inserted.mid(last);
  if (kept == inserted) return newValue;
  TextEditingValue out = replaceRange(newValue, c.start, c.newEnd, kept);
  // A caret that followed the insertion follows what is left of it.
  if (newValue.selection.isCollapsed() && newValue.selection.extentOffset == c.newEnd)
    out.selection = TextSelection::collapsed(c.start + int(kept.size()));
  return out;
}

TextEditingValue LengthLimitingTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                                    const TextEditingValue& newValue) const {
  if (maxLength_ < 0) return newValue;
  const int total = characterCount(newValue.text);
  if (total <= maxLength_) return newValue;
  const Change c = changeBetween(oldValue.text, newValue.text);
  // Never grow text that is already too long (set by its owner).
  const int kept = characterCount(newValue.text.left(c.start) + newValue.text.mid(c.newEnd));
  const int room = std::max(0, maxLength_ - kept);
  const QString inserted = newValue.text.mid(c.start, c.newEnd - c.start);
  int cut = 0;
  for (int i = 0; i < room && cut < inserted.size(); ++i) cut = nextGraphemeBoundary(inserted, cut);
  TextEditingValue out = replaceRange(newValue, c.start, c.newEnd, inserted.left(cut));
  if (newValue.selection.isCollapsed() && newValue.selection.extentOffset >= c.start)
    out.selection = TextSelection::collapsed(
        mapOffset(newValue.selection.extentOffset, c.start, c.newEnd, cut));
  return out;
}

TextEditingValue CapitalizationTextInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                                    const TextEditingValue& newValue) const {
  if (mode_ == TextCapitalization::none) return newValue;
  const Change c = changeBetween(oldValue.text, newValue.text);
  if (c.newEnd <= c.start) return newValue;
  TextEditingValue out = newValue;
  QString& t = out.text;
  for (int i = c.start; i < c.newEnd; ++i) {
    bool upper = mode_ == TextCapitalization::characters;
    if (mode_ == TextCapitalization::words) upper = i == 0 || t[i - 1].isSpace();
    if (mode_ == TextCapitalization::sentences) {
      int j = i - 1;
      while (j >= 0 && t[j].isSpace()) --j;
      upper = j < 0 || ((t[j] == u'.' || t[j] == u'!' || t[j] == u'?') && j < i - 1);
    }
    // One UTF-16 unit at a time: letters outside the BMP have no case
    // mapping that changes their length here.
    if (upper && t[i].isLower()) t[i] = t[i].toUpper();
  }
  return out;
}

TextEditingValue applyFormatters(const std::vector<TextInputFormatterRef>& formatters,
                                 const TextEditingValue& oldValue, TextEditingValue newValue) {
  for (const auto& f : formatters)
    if (f) newValue = f->formatEditUpdate(oldValue, newValue);
  return newValue;
}

}  // namespace ui
