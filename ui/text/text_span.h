// A tree of styled text runs: each span has its own text, a style merged
// onto its parent's, children after its text, and optional pointer hooks
// (tap, enter, exit) that the paragraph resolves by hit testing.
// Next: paragraph.h (lays the flattened runs out).
#pragma once

#include "ui/text/text_style.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace ui {

struct TextSpan {
  std::string text = {};
  TextStyle style = {};
  std::vector<TextSpan> children = {};
  std::function<void()> onTap = {};
  std::function<void()> onEnter = {};
  std::function<void()> onExit = {};
  // What assistive technologies read instead of `text`; spell it out when set.
  std::string semanticsLabel = {};
  bool spellOut = false;

  // The text of this span and its descendants, in order.
  QString toPlainText() const;
  bool isInteractive() const { return bool(onTap) || bool(onEnter) || bool(onExit); }
  // Texts, structure and styles compared (the hooks are not: new hooks never
  // need a relayout).
  StyleChange compareTo(const TextSpan& other) const;
};

}  // namespace ui
