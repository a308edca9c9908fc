/*
 * Tests parseTextSpans, which turns the "spans" children of a Text control into ui::TextSpan trees
 * and wires tap and hover callbacks through the SpanHandlers it is given. The fixture builds one
 * Text with nested spans in a RecordingSession. Its handlers log each event send and each action
 * run into `sent` as "id event" strings, so one equality check covers both which callbacks fired
 * and their order. The tests check style and visibility, which spans become interactive, and that
 * editing a nested span is reported through the owning Text.
 */
#include "tundel/utils/text_spans.h"

#include "tests/tundel/models/model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::RecordingSession;
using Strings = std::vector<std::string>;

class TextSpans : public ::testing::Test {
 protected:
  RecordingSession session;
  Strings sent;
  // A text whose spans: 2 clicks, 3 only has a URL, 4 is disabled, 5 hovers
  // and holds span 6.
  ControlRef text = session.build(R"({"_c": "Text", "_i": 1, "spans": [
      {"_c": "TextSpan", "_i": 2, "text": "a", "on_click": true, "style": {"size": 20}},
      {"_c": "TextSpan", "_i": 3, "text": "b", "url": "https://example.com"},
      {"_c": "TextSpan", "_i": 4, "text": "c", "on_click": true, "disabled": true},
      {"_c": "TextSpan", "_i": 5, "text": "d", "on_enter": true, "on_exit": true,
       "spans": [{"_c": "TextSpan", "_i": 6, "text": "e"}, {"_c": "TextSpan", "_i": 7, "visible": false}]}]})");

  // Both handlers capture this, so every call appends to this fixture's `sent`. sendEvent logs the
  // span id and the event name, and runActions logs the id followed by "actions".
  SpanHandlers handlers{
      .sendEvent = [this](const ControlRef& span, const std::string& event) {
        sent.push_back(std::to_string(span->id()) + " " + event);
      },
      .runActions = [this](const Control& span) { sent.push_back(std::to_string(span.id()) + " actions"); },
  };
};

TEST_F(TextSpans, ClicksHoverAndClientActions) {
  // Spans 2 to 5 are the four top-level entries. Span 7 sits under span 5 with visible false,
  // which is why span 5 ends up with one child.
  const auto spans = parseTextSpans(text->children("spans"), nullptr, handlers);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_EQ(spans[0].style.fontSize, 20);
  ASSERT_EQ(spans[3].children.size(), 1u) << "invisible spans are left out";
  EXPECT_EQ(spans[3].children[0].text, "e");

  ASSERT_TRUE(spans[0].onTap);
  // Span 2 has on_click, so its tap sends "click" and logs "2 click".
  spans[0].onTap();
  // A URL alone makes a span clickable; it runs the actions, sends nothing.
  ASSERT_TRUE(spans[1].onTap);
  spans[1].onTap();
  EXPECT_FALSE(spans[2].onTap) << "disabled";
  // Span 5 has on_enter and on_exit but no on_click, so it gets hover callbacks and no tap. Those
  // callbacks log "5 enter" and "5 exit".
  EXPECT_FALSE(spans[3].onTap);
  spans[3].onEnter();
  spans[3].onExit();
  // Span 6 sets no handler flags, so it is not interactive even though its parent is.
  EXPECT_FALSE(spans[3].children[0].isInteractive());
  EXPECT_EQ(sent, (Strings{"2 click", "3 actions", "5 enter", "5 exit"}));

  // Without a way to send events, spans are inert.
  for (const ui::TextSpan& span : parseTextSpans(text->children("spans"), nullptr, {}))
    EXPECT_FALSE(span.isInteractive()) << span.text;
}

// Span 6 is watched as well, yet the expected log holds only "Text#1": the update to the nested
// span is reported through the Text that holds it.
TEST_F(TextSpans, AChangedSpanNotifiesTheText) {
  parseTextSpans(text->children("spans"), nullptr, handlers);
  test::NotificationLog log;
  log.watch(text);
  log.watch(session.controlsIndex().get(6));
  session.controlsIndex().get(6)->update(test::wireMap(R"({"text": "E"})"), true);
  EXPECT_EQ(log.take(), Strings{"Text#1"});
}

}  // namespace
}  // namespace tundel
