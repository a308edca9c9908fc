/*
 * Widget tests for Text on the test host: how its style is built from the ambient
 * DefaultTextStyle, media scale and direction; how spans join the paragraph and receive pointer
 * events; and how much layout a change costs. Most tests place the Text top-left, find its
 * RenderParagraph by its text, and read back the root span, the paragraph style or pixels.
 * Paragraph::layoutCount is a running counter, so tests compare it before and after a change
 * rather than against zero.
 */
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_paragraph.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Places the child at the top-left, so pixel scans can start at (0, 0) and run over the
// paragraph's size.
WidgetRef topLeft(WidgetRef child) {
  return make<Align>({.alignment = Alignment::topLeft(), .child = std::move(child)});
}

// Returns the root span that the paragraph lays out. The reference cast throws std::bad_cast if
// the found box is not a RenderParagraph.
const TextSpan& shownSpan(TestHost& host, const std::string& text) {
  return dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText(text))).text();
}

// Three layers apply. The outer DefaultTextStyle sets colour, size, family and maxLines 1; the
// merged layer adds weight 300; and the Text's own weight 700 wins over it. maxLines reaches the
// paragraph's own style.
TEST(TextWidget, StartsFromTheAmbientDefaultTextStyle) {
  TestHost host;
  host.pumpWidget(make<DefaultTextStyle>(
      {.data = {.style = {.color = Color(0xFFFF0000), .fontSize = 20, .fontFamily = "Roboto"}, .maxLines = 1},
       .child = DefaultTextStyle::merge(
           {.style = {.fontWeight = 300},
            .child = topLeft(make<Text>({.data = "hi", .style = {.fontWeight = 700}}))})}));
  const TextStyle& s = shownSpan(host, "hi").style;
  EXPECT_EQ(s.color, Color(0xFFFF0000));
  EXPECT_EQ(s.fontSize, 20);
  EXPECT_EQ(s.fontWeight, 700);
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText("hi")));
  EXPECT_EQ(para.paragraph().style().maxLines, 1);
}

// With inherit = false the ambient colour is dropped, while the Text's own size of 9 stands.
TEST(TextWidget, AStyleThatDoesNotInheritIgnoresTheAmbientOne) {
  TestHost host;
  host.pumpWidget(make<DefaultTextStyle>(
      {.data = {.style = {.color = Color(0xFFFF0000), .fontSize = 20}},
       .child = topLeft(make<Text>({.data = "hi", .style = {.inherit = false, .fontSize = 9}}))}));
  const TextStyle& s = shownSpan(host, "hi").style;
  EXPECT_FALSE(s.color.has_value());
  EXPECT_EQ(s.fontSize, 9);
}

// There is no DefaultTextStyle above the Text, so the span's style must equal the fallback
// exactly.
TEST(TextWidget, WithoutAnAmbientStyleUsesTheToolkitDefault) {
  TestHost host;
  host.pumpWidget(topLeft(make<Text>({.data = "hi"})));
  EXPECT_EQ(shownSpan(host, "hi").style, DefaultTextStyle::fallback().style);
}

// The data "a" is the root span's text and each spans entry becomes a child after it. So the plain
// text is "ab", and the root carries the Text's colour.
TEST(TextWidget, SpansFollowTheTextAndShareItsStyle) {
  TestHost host;
  host.pumpWidget(topLeft(make<Text>(
      {.data = "a", .spans = {{.text = "b", .style = {.fontSize = 30}}}, .style = {.color = Color(0xFF00FF00)}})));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText("a")));
  EXPECT_EQ(para.plainText(), "ab");
  ASSERT_EQ(para.text().children.size(), 1u);
  EXPECT_EQ(para.text().style.color, Color(0xFF00FF00));
}

// The same tree is pumped twice with a new scale and direction. Doubling the scale should roughly
// double the width (with 3 px slack for rounding), and the new direction must land in the
// paragraph style.
TEST(TextWidget, MediaTextScaleAndDirectionApply) {
  TestHost host;
  auto build = [](double scale, TextDirection dir) {
    return make<MediaQuery>(
        {.data = {.size = {800, 600}, .textScaleFactor = scale},
         .child = make<Directionality>({.textDirection = dir, .child = topLeft(make<Text>({.data = "word"}))})});
  };
  host.pumpWidget(build(1, TextDirection::ltr));
  const double one = host.renderBox(Finder::byText("word")).size().width;
  host.pumpWidget(build(2, TextDirection::rtl));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText("word")));
  EXPECT_NEAR(para.size().width, one * 2, 3);
  EXPECT_EQ(para.paragraph().style().textDirection, TextDirection::rtl);
}

// Both pumps yield the same render object, so the colour change updates it in place. Afterwards a
// red pixel must appear within its bounds.
TEST(TextWidget, ColourChangeRepaintsTheSameParagraph) {
  TestHost host;
  host.pumpWidget(topLeft(make<Text>({.data = "hello", .style = {.color = Color(0xFF000000)}})));
  auto& para = host.renderBox(Finder::byText("hello"));
  host.pumpWidget(topLeft(make<Text>({.data = "hello", .style = {.color = Color(0xFFFF0000)}})));
  EXPECT_EQ(&host.renderBox(Finder::byText("hello")), &para);
  const QImage image = host.render();
  bool red = false;
  for (int x = 0; x < int(para.size().width) && !red; ++x)
    for (int y = 0; y < int(para.size().height) && !red; ++y) {
      const QColor c = image.pixelColor(x, y);
      red = c.red() > 200 && c.green() < 80;
    }
  EXPECT_TRUE(red);
}

// A 20 px font in a 40 × 10 box with soft wrap off overflows. Rows 12 to 29 across the whole 100
// px host must stay white, so nothing is painted below the box.
TEST(TextWidget, OverflowClipsToTheBox) {
  TestHost host({100, 100});
  host.pumpWidget(topLeft(make<SizedBox>(
      {.width = 40,
       .height = 10,
       .child = make<Text>({.data = "a long line of text", .style = {.fontSize = 20}, .softWrap = false})})));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText("a long line of text")));
  EXPECT_TRUE(para.didOverflow());
  const QImage image = host.render();
  for (int x = 0; x < 100; ++x)
    for (int y = 12; y < 30; ++y) ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// The spans cover "plain " at 0–6, "link" at 6–10 and " hover" at 10–16. Centres are taken inside
// each span; 11–16 skips the leading space. Only the link has onTap, so tapping plain text logs
// nothing. Hovering from plain onto link enters link and shows the click cursor. Moving on exits
// link and enters hover, and leaving the host exits hover.
TEST(TextWidget, SpansHearTapsAndTheMouseCrossingThem) {
  TestHost host({400, 100});
  std::vector<std::string> events;
  // log builds a callback that captures the label by value and the event list by reference.
  auto log = [&events](std::string e) { return [&events, e] { events.push_back(e); }; };
  host.pumpWidget(topLeft(make<Text>(
      {.data = "plain ",
       .spans = {{.text = "link", .onTap = log("tap link"), .onEnter = log("enter link"), .onExit = log("exit link")},
                 {.text = " hover", .onEnter = log("enter hover"), .onExit = log("exit hover")}},
       .style = {.fontSize = 20}})));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText("plain ")));
  auto centreOf = [&](int start, int end) { return para.boxesForRange(start, end).front().rect.center(); };
  const Offset plain = centreOf(0, 5), link = centreOf(6, 10), hover = centreOf(11, 16);

  host.tapAt(plain);
  host.tapAt(link);
  EXPECT_EQ(events, (std::vector<std::string>{"tap link"}));
  events.clear();

  host.hoverAt(plain);
  host.hoverAt(link);
  EXPECT_EQ(host.cursor(), SystemMouseCursor::click);
  host.hoverAt(hover);
  host.mouseLeave();
  EXPECT_EQ(events, (std::vector<std::string>{"enter link", "exit link", "enter hover", "exit hover"}));
}

// With no span callbacks, the paragraph does not ask to be tracked by the mouse.
TEST(TextWidget, TextWithoutHooksIsNotAHoverRegion) {
  TestHost host;
  host.pumpWidget(topLeft(make<Text>({.data = "plain"})));
  auto& para = dynamic_cast<RenderParagraph&>(host.renderBox(Finder::byText("plain")));
  EXPECT_FALSE(para.validForMouseTracker());
}

}  // namespace
}  // namespace ui

#include "ui/framework/state.h"
#include "ui/widgets/layout/flex.h"

namespace ui {
namespace {

// A keyed stateful widget whose text includes its index and a counter, so that one instance can
// change alone.
class Counter final : public StatefulWidget {
 public:
  struct Props {
    int index = 0;
    Key key = {};
  };
  // Passes the key to the base so that the test can find this instance by it.
  explicit Counter(Props p) : StatefulWidget(p.key), props(p) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class CounterState final : public State<Counter> {
 public:
  void bump() {
    setState([this] { ++n_; });
  }
  WidgetRef build(BuildContext&) override {
    return make<Text>({.data = "paragraph " + std::to_string(widget().props.index) + " #" + std::to_string(n_)});
  }

 private:
  int n_ = 0;
};

// Defined after CounterState because make_unique needs the complete type.
std::unique_ptr<StateBase> Counter::createState() const { return std::make_unique<CounterState>(); }

// Twenty paragraphs are built: the eighth is keyed "probe" and the rest are keyed by index, so all
// keys stay distinct. Bumping only the probe's state should lay out exactly one paragraph, whose
// text becomes "paragraph 7 #1".
TEST(TextWidget, ChangingOneParagraphLaysOutOnlyThatOne) {
  TestHost host;
  const Key probe = ValueKey(std::string("probe"));
  WidgetList children;
  for (int i = 0; i < 20; ++i)
    children.push_back(make<Counter>({.index = i, .key = i == 7 ? probe : Key(ValueKey(i))}));
  host.pumpWidget(make<Column>({.crossAxisAlignment = CrossAxisAlignment::start, .children = children}));
  const long before = Paragraph::layoutCount();
  host.state<CounterState>(Finder::byKey(probe)).bump();
  host.pump();
  EXPECT_EQ(Paragraph::layoutCount() - before, 1);
  EXPECT_TRUE(host.exists(Finder::byText("paragraph 7 #1")));
}

}  // namespace
}  // namespace ui
