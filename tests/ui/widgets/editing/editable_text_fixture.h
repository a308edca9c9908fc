// A text field on the test host for the editing tests: an EditableText in
// an overlay (for its context menu) under a tap-region surface, typed into
// through synthetic key events.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/editing/editable_text.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/navigation/tap_region.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace ui {

struct EditableTextFixture : ::testing::Test {
  // The field holds on to these until the host disposes it: they go last.
  TextEditingController controller;
  std::vector<std::string> log;
  TestHost host{{400, 300}};
  double fieldWidth = 300;
  int shows = 0;

  // Shows a field with `props` (controller and a 20 px style filled in) and
  // focuses it; each call starts a new field.
  void show(EditableText::Props props, bool focus = true) {
    props.controller = &controller;
    if (!props.style.fontSize) props.style.fontSize = 20;
    if (!props.onChanged) props.onChanged = [this](const QString& t) { log.push_back("changed " + t.toStdString()); };
    auto field = make<EditableText>(std::move(props));
    const double width = fieldWidth;
    auto page = OverlayEntry::create({.builder = [field, width](BuildContext&) -> WidgetRef {
      return make<Align>({.alignment = Alignment::topLeft(),
                          .child = make<SizedBox>({.width = width, .child = field})});
    }});
    host.pumpWidget(
        make<TapRegionSurface>({.child = make<Overlay>({.initialEntries = {page}, .key = ValueKey(++shows)})}));
    if (focus) {
      state().focusNode().requestFocus();
      host.pump();
    }
  }
  EditableTextState& state() { return host.state<EditableTextState>(Finder::byType<EditableText>()); }
  RenderEditable& render() { return *state().renderEditable(); }
  QString text() const { return controller.text(); }
  TextSelection selection() const { return controller.selection(); }
  void setValue(QString text, TextSelection selection) {
    controller.setValue({std::move(text), selection, {}});
    host.pump();
  }

  // Types each character as a key press with its text.
  void type(const QString& chars) {
    for (int i = 0; i < chars.size();) {
      const int n = chars[i].isHighSurrogate() && i + 1 < chars.size() ? 2 : 1;
      const QString ch = chars.mid(i, n);
      host.pressKey(LogicalKey{int64_t(ch[0].toUpper().unicode())}, {}, ch.toStdString());
      i += n;
    }
    host.pump();
  }
  bool press(int qtKey, KeyModifiers modifiers = {}) {
    const bool handled = host.pressKey(LogicalKey{qtKey}, modifiers);
    host.pump();
    return handled;
  }
  // The global position of the caret before `offset` (middle of its line).
  Offset globalAt(int offset, TextAffinity affinity = TextAffinity::downstream) {
    const Rect caret = render().caretRect({offset, affinity});
    return render().localToGlobal({caret.left + 0.5, caret.top + caret.height() / 2});
  }
  // A mouse press and release at `position`, `buttons` held.
  void click(Offset position, int buttons = kPrimaryButton) {
    TestGesture g = host.startGesture(position, PointerDeviceKind::mouse, buttons, 1);
    g.up();
    host.pump(std::chrono::milliseconds(50));
  }
};

}  // namespace ui
