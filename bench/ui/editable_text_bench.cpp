// Typing into a large field: one keystroke into a 10,000-character
// multi-line field, through the edit, the rebuild, the layout of the text and
// the painted frame. Goal: under 1 ms.
#include "ui/focus/focus_node.h"
#include "ui/foundation/debug_print.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/editing/editable_text.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ui;

QString tenThousandCharacters() {
  QString text;
  for (int line = 0; text.size() < 10000; ++line)
    text += QStringLiteral("line %1 of the field, with some words to wrap and shape\n").arg(line);
  text.truncate(10000);
  return text;
}

void BM_TypeCharacter10kText(benchmark::State& state) {
  silenceDebugPrint();
  TestHost host({800, 600});
  TextEditingController controller(tenThousandCharacters());
  host.pumpWidget(make<Align>({.alignment = Alignment::topLeft(),
                               .child = make<SizedBox>({.width = 600.0,
                                                        .height = 400.0,
                                                        .child = make<EditableText>({.controller = &controller,
                                                                                     .style = {.fontSize = 14},
                                                                                     .maxLines = std::nullopt,
                                                                                     .expands = true})})}));
  host.state<EditableTextState>(Finder::byType<EditableText>()).focusNode().requestFocus();
  // The caret in the middle of the text.
  controller.setSelection(TextSelection::collapsed(5000));
  host.pump();
  for (auto _ : state) {
    host.sendKeyDown(LogicalKey::character('x'), {}, "x");
    host.pump();
    benchmark::DoNotOptimize(host.lastFrame().boundariesRepainted);
  }
  state.counters["text_length"] = double(controller.text().size());
}
BENCHMARK(BM_TypeCharacter10kText)->Unit(benchmark::kMicrosecond);

}  // namespace
