// Where carets may stand and where moves stop, on the plain text alone:
// grapheme clusters (a surrogate pair or a letter with its combining marks
// is never split), words, and paragraphs (hard line breaks). Visual lines
// need a layout: render_editable.h.
#pragma once

#include <QString>

namespace ui {

// How far one move or delete reaches. `line` is the visual line (Home/End),
// `paragraph` runs to a hard line break.
enum class TextBoundary { character, word, line, paragraph, document };

// The caret position after / before the grapheme at `offset` (clamped to the text).
int nextGraphemeBoundary(const QString& text, int offset);
int previousGraphemeBoundary(const QString& text, int offset);
// `offset` itself when it is a grapheme boundary, else the boundary before it.
int snapToGraphemeBoundary(const QString& text, int offset);
// Ctrl+Right: the end of the next word (skipping spaces and punctuation
// before it); Ctrl+Left: the start of the previous word.
int nextWordEnd(const QString& text, int offset);
int previousWordStart(const QString& text, int offset);
// The paragraph around `offset`: from after the previous '\n' to before the next.
int paragraphStart(const QString& text, int offset);
int paragraphEnd(const QString& text, int offset);
// The caret position one `boundary` on from `from`. At a paragraph's edge a
// paragraph move goes on to the next one. Visual lines need a layout: here
// `line` reaches the text's ends, like `document`.
int textBoundaryFrom(const QString& text, int from, TextBoundary boundary, bool forward);

}  // namespace ui
