// A click on a span of rich text reaches the Python backend as the span's
// own event.
#include "backend_session_fixture.h"

#include "tundel/utils/text_spans.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/text/rich_text.h"

#include <gtest/gtest.h>

namespace tundel::backend_test {
namespace {

// A running session only: the rich text is built by hand below, without the gesture fixture's
// overlay or window.
class SpanClick : public RunningSession {};

TEST_F(SpanClick, ReachesTheBackend) {
  ControlRef text = Control::fromMap(*fromJson(R"({"_c": "Text", "_i": 30, "spans": [
      {"_c": "TextSpan", "_i": 31, "text": "click me", "on_click": true}]})").asMap(),
                                     *session);
  // A span's handler sends its event as an event of the span's own control, not of the Text
  // holding it.
  const SpanHandlers handlers{.sendEvent = [this](const ControlRef& span, const std::string& event) {
    session->triggerControlEvent(*span, event);
  }};
  ui::TestHost host({200, 50});
  host.pumpWidget(ui::make<ui::RichText>(
      {.text = ui::TextSpan{.children = parseTextSpans(text->children("spans"), nullptr, handlers)}}));
  // (10, 8) falls near the start of the only span, "click me".
  host.tapAt({10, 8});

  const Value event = backend.ok("expect_event", R"({"name": "click"})");
  // The target is span 31, not Text 30.
  EXPECT_EQ(event["target"], Value(int64_t(31)));
}

}  // namespace
}  // namespace tundel::backend_test
