// Focus: traversal order, key bubbling, autofocus, scopes, highlight mode
// and the default bindings (Tab, Enter / Space, Escape).
#include "ui/widgets/input/focus.h"
#include "ui/focus/focus_manager.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/input/actions.h"
#include "ui/widgets/input/shortcuts.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui {
namespace {

// Shares a 400×300 host and a log of "name in" / "name out" lines written by each box's
// onFocusChange.
class FocusTest : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  std::vector<std::string> log;

  // The name serves as both debug label and key, so the strings in expectations are the labels
  // that focused() returns; every box is w wide and 40 tall.
  WidgetRef box(const std::string& name, bool autofocus = false, double w = 50) {
    return make<Focus>({.autofocus = autofocus,
                        .onFocusChange = [this, name](bool has) { log.push_back(name + (has ? " in" : " out")); },
                        .debugLabel = name,
                        .child = make<SizedBox>({.width = w, .height = 40.0}),
                        .key = ValueKey(name)});
  }
  // Yields the primary focus node's debug label, or an empty string when nothing holds primary
  // focus.
  std::string focused() {
    FocusNode* n = host.view().focus().primaryFocus();
    return n ? n->debugLabel() : "";
  }
};

TEST_F(FocusTest, TabMovesInReadingOrderAndWraps) {
  // Two rows: a b c on top, d e below; built in a different order.
  host.pumpWidget(make<Column>({.children = {
                                    make<Row>({.children = {box("a"), box("b"), box("c")}}),
                                    make<Row>({.children = {box("d"), box("e")}}),
                                }}));
  std::vector<std::string> order;
  // Six Tabs over five boxes: the sixth wraps from e back to a.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(host.pressKey(LogicalKey::tab()));
    order.push_back(focused());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "e", "a"}));
  // From a, going backward wraps to e.
  host.pressKey(LogicalKey::backtab(), {.shift = true});
  EXPECT_EQ(focused(), "e");
  // Tab with Shift held also goes backward, from e to d.
  host.pressKey(LogicalKey::tab(), {.shift = true});
  EXPECT_EQ(focused(), "d");
}

TEST_F(FocusTest, ReadingOrderFollowsRowsNotBuildOrder) {
  // Column of two rows where the second row's first box sits left of the
  // first row's: order is still by rows.
  host.pumpWidget(make<Column>({.children = {
                                    make<Row>({.children = {make<SizedBox>({.width = 100.0}), box("top")}}),
                                    make<Row>({.children = {box("bottom")}}),
                                }}));
  // "top" sits at x 100 in the first row and "bottom" at x 0 in the second, yet the upper row
  // still comes first.
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "top");
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "bottom");
}

TEST_F(FocusTest, AutofocusAndFocusChangeCallbacks) {
  host.pumpWidget(make<Row>({.children = {box("a"), box("b", true)}}));
  host.pump();
  EXPECT_EQ(focused(), "b");
  host.pressKey(LogicalKey::tab());
  // b, the last box, took focus through autofocus, so Tab wraps to a; the leaving node is told
  // before the arriving one.
  EXPECT_EQ(log, (std::vector<std::string>{"b in", "b out", "a in"}));
}

TEST_F(FocusTest, KeysBubbleFromTheFocusedNodeUntilHandled) {
  // Builds a handler that logs "name key down/up" and returns a fixed result, so each level can be
  // set to stop or pass the event on.
  auto handler = [this](std::string name, KeyEventResult result) {
    return [this, name, result](FocusNode&, const KeyEvent& e) {
      log.push_back(name + " " + keyLabel(e.logicalKey) + (e.type == KeyEventType::up ? " up" : " down"));
      return result;
    };
  };
  FocusNode inner("inner");
  host.pumpWidget(make<Focus>({
      .onKeyEvent = handler("outer", KeyEventResult::handled),
      .child = make<Focus>({
          .onKeyEvent = handler("middle", KeyEventResult::ignored),
          .child = make<Focus>({.focusNode = &inner,
                                .onKeyEvent =
                                    [this](FocusNode&, const KeyEvent& e) {
                                      // The innermost handler takes only 'a' and lets every other
                                      // key go on to its ancestors.
                                      log.push_back("inner " + keyLabel(e.logicalKey));
                                      return e.logicalKey == LogicalKey::character('a') ? KeyEventResult::handled
                                                                                        : KeyEventResult::ignored;
                                    },
                                .child = make<SizedBox>({.width = 10.0, .height = 10.0})}),
      }),
  }));
  inner.requestFocus();
  EXPECT_TRUE(host.sendKeyDown(LogicalKey::character('a'), {}, "a"));
  EXPECT_TRUE(host.sendKeyDown(LogicalKey::arrowUp()));
  // 'a' stops at inner, so middle and outer never log it; Arrow Up passes inner and middle
  // (ignored) and stops at outer.
  EXPECT_EQ(log,
            (std::vector<std::string>{"inner A", "inner Arrow Up", "middle Arrow Up down", "outer Arrow Up down"}));
  // The pressed-key state follows key down and up whichever node handled the event.
  EXPECT_TRUE(host.view().focus().keyboard().isPressed(LogicalKey::arrowUp()));
  host.sendKeyUp(LogicalKey::arrowUp());
  EXPECT_FALSE(host.view().focus().keyboard().isPressed(LogicalKey::arrowUp()));
}

TEST_F(FocusTest, EnterAndSpaceActivateEscapeDismisses) {
  FocusNode node("button");
  // DismissIntent is bound in the outer Actions and ActivateIntent in the inner; Escape from the
  // focused node still reaches the outer one.
  host.pumpWidget(make<Actions>({
      .actions = {Actions::on<DismissIntent>([this] { log.push_back("dismiss"); })},
      .child = make<Actions>({
          .actions = {Actions::on<ActivateIntent>([this] { log.push_back("activate"); })},
          .child = make<Focus>({.focusNode = &node, .child = make<SizedBox>({.width = 10.0, .height = 10.0})}),
      }),
  }));
  node.requestFocus();
  EXPECT_TRUE(host.pressKey(LogicalKey::enter()));
  EXPECT_TRUE(host.pressKey(LogicalKey::space(), {}, " "));
  EXPECT_TRUE(host.pressKey(LogicalKey::escape()));
  // pressKey returns false when no handler takes the key, as for Control+Enter here.
  EXPECT_FALSE(host.pressKey(LogicalKey::enter(), {.control = true}));  // not a binding
  EXPECT_EQ(log, (std::vector<std::string>{"activate", "activate", "dismiss"}));
}

TEST_F(FocusTest, ShortcutsBindKeysToIntentsForTheirSubtree) {
  FocusNode node("field");
  host.pumpWidget(make<Shortcuts>({
      .shortcuts = {{SingleActivator{.trigger = LogicalKey::character('s'), .control = true},
                     std::make_shared<const ActivateIntent>()}},
      .child = make<Actions>({
          .actions = {Actions::on<ActivateIntent>([this] { log.push_back("save"); })},
          .child = make<Focus>({.focusNode = &node, .child = make<SizedBox>({.width = 10.0, .height = 10.0})}),
      }),
  }));
  node.requestFocus();
  EXPECT_TRUE(host.pressKey(LogicalKey::character('s'), {.control = true}));
  EXPECT_FALSE(host.pressKey(LogicalKey::character('s'), {.shift = true, .control = true}));
  EXPECT_EQ(log, (std::vector<std::string>{"save"}));
}

TEST_F(FocusTest, ScopesKeepTraversalInsideAndRestoreTheirLastFocus) {
  FocusScopeNode scope("dialog");
  host.pumpWidget(make<Column>(
      {.children = {
           box("outside"),
           make<FocusScope>({.focusNode = &scope, .child = make<Row>({.children = {box("x"), box("y")}})}),
       }}));
  scope.requestFocus();  // nothing focused inside yet: the scope itself
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "x");
  // Two Tabs from x go to y and then wrap back to x without leaving the scope for "outside".
  host.pressKey(LogicalKey::tab());
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "x");  // wrapped inside the scope
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "y");
  host.view().focus().rootScope().requestFocus();
  EXPECT_EQ(focused(), "y");  // the root scope goes back to its last focus
  scope.requestFocus();
  EXPECT_EQ(focused(), "y");
}

TEST_F(FocusTest, RemovingTheFocusedWidgetMovesFocusToItsScope) {
  host.pumpWidget(make<Row>({.children = {box("a", true), box("b")}}));
  host.pump();
  EXPECT_EQ(focused(), "a");
  log.clear();
  host.pumpWidget(make<Row>({.children = {box("b")}}));
  // Focus falls back to the root scope, whose debug label is "root"; the next Tab then reaches b.
  EXPECT_EQ(focused(), "root");
  EXPECT_TRUE(log.empty());  // the leaving widget is not called back
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "b");
}

// A Focus widget handed a node of its caller's (or handed none any more)
// lets go of the node it used before: only one node per widget takes part
// in traversal, and focus does not stay on the node given up.
TEST_F(FocusTest, SwappingTheNodeOfAFocusWidgetLetsTheOldOneGo) {
  FocusNode given("given");
  auto show = [&](FocusNode* node) {
    // The Focus keeps key "f" in every pump, so the same widget is rebuilt with a different node;
    // "own" labels the node it makes itself when handed none.
    host.pumpWidget(make<Row>({.children = {make<Focus>({.focusNode = node,
                                                         .debugLabel = "own",
                                                         .child = make<SizedBox>({.width = 50.0, .height = 40.0}),
                                                         .key = ValueKey("f")}),
                                            box("b")}}));
  };
  auto tabOrder = [&] {
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
      host.pressKey(LogicalKey::tab());
      order.push_back(focused());
    }
    return order;
  };
  show(nullptr);
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "own");
  show(&given);
  // Handing in a node takes focus off "own", the node given up.
  EXPECT_NE(focused(), "own");
  EXPECT_EQ(tabOrder(), (std::vector<std::string>{"given", "b", "given"}));
  show(nullptr);
  // Once the widget is handed none again, "given" is detached and "own" alone is in traversal.
  EXPECT_FALSE(given.attached());
  EXPECT_EQ(tabOrder(), (std::vector<std::string>{"own", "b", "own"}));
}

// A caller's node handed from one Focus widget to another in one rebuild
// stays with the new widget: the old one, disposed after the new one was
// built, must not take the node out of the tree.
TEST_F(FocusTest, NodeHandedToAnotherFocusWidgetStaysInTheTree) {
  FocusNode n("n");
  auto withNode = [&](const char* key) {
    return make<Focus>(
        {.focusNode = &n, .child = make<SizedBox>({.width = 50.0, .height = 40.0}), .key = ValueKey(key)});
  };
  host.pumpWidget(make<Row>({.children = {withNode("first"), box("b")}}));
  n.requestFocus();
  // The node moves to a widget with another key and another position in the same rebuild; it stays
  // attached and keeps primary focus.
  host.pumpWidget(make<Row>({.children = {box("b"), withNode("second")}}));
  EXPECT_TRUE(n.attached());
  EXPECT_EQ(focused(), "n");
  host.pressKey(LogicalKey::tab());
  host.pressKey(LogicalKey::tab());
  // Two Tabs go n → b → n, so n is in traversal once.
  EXPECT_EQ(focused(), "n");
}

// A focused node moved from one scope into another is no longer the first
// scope's remembered focus (which would dangle once the node is gone).
TEST_F(FocusTest, NodeMovedToAnotherScopeIsForgottenByTheFirst) {
  FocusScopeNode left("left"), right("right");
  // Held in a unique_ptr so the node can be destroyed at the end while the scopes live on.
  auto n = std::make_unique<FocusNode>("n");
  auto show = [&](bool inLeft, bool withNode = true) {
    auto node = [&] {
      return make<Focus>(
          {.focusNode = n.get(), .child = make<SizedBox>({.width = 50.0, .height = 40.0}), .key = ValueKey("n")});
    };
    host.pumpWidget(
        make<Row>({.children = {
                       make<FocusScope>({.focusNode = &left, .child = inLeft && withNode ? node() : box("l")}),
                       make<FocusScope>({.focusNode = &right, .child = !inLeft && withNode ? node() : box("r")}),
                   }}));
  };
  show(true);
  n->requestFocus();
  // Focusing n makes it the left scope's remembered child.
  EXPECT_EQ(left.focusedChild(), n.get());
  std::vector<std::string> changes;
  left.addListener([&] { changes.push_back(std::string("left ") + (left.hasFocus() ? "in" : "out")); });
  right.addListener([&] { changes.push_back(std::string("right ") + (right.hasFocus() ? "in" : "out")); });
  show(false);
  EXPECT_EQ(focused(), "n");
  EXPECT_EQ(right.focusedChild(), n.get());
  EXPECT_NE(left.focusedChild(), n.get());
  // The listeners log focus changes on each scope; left loses focus before right gains it.
  EXPECT_EQ(changes, (std::vector<std::string>{"left out", "right in"}));
  // n is first taken out of the tree and then destroyed, so nothing in the tree still refers to
  // it.
  show(false, false);
  n.reset();
  left.requestFocus();
  // With n forgotten at the move, the left scope has no child to restore and takes focus itself.
  EXPECT_EQ(focused(), "left");
}

TEST_F(FocusTest, ExcludedSubtreesTakeNoFocus) {
  FocusNode c("c");
  auto show = [&](bool excluding) {
    // Built anew on each show, but with the test's node c, so c keeps its identity across pumps.
    WidgetRef cBox = make<Focus>({.focusNode = &c, .child = make<SizedBox>({.width = 50.0, .height = 40.0})});
    host.pumpWidget(make<Row>({.children = {box("a"),
                                            make<ExcludeFocus>({.excluding = excluding,
                                                                .child = make<Row>({.children = {box("b"), cBox}})}),
                                            box("d")}}));
  };
  show(false);
  // Two Tabs: a, then b.
  host.pressKey(LogicalKey::tab());
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focused(), "b");
  show(true);  // the focused node is shut out
  EXPECT_NE(focused(), "b");
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    host.pressKey(LogicalKey::tab());
    order.push_back(focused());
  }
  // b and c are skipped while excluded, so Tab cycles a, d, a.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "a"}));
  c.requestFocus();  // refused while excluded
  EXPECT_EQ(focused(), "a");
  show(false);
  c.requestFocus();
  // Once exclusion is lifted, the same request is granted.
  EXPECT_EQ(focused(), "c");
}

TEST_F(FocusTest, HighlightModeFollowsTheLastInput) {
  host.pumpWidget(box("a"));
  FocusManager& focus = host.view().focus();
  // Pointer mode holds before any input; Tab switches to keyboard mode and a tap switches back.
  EXPECT_EQ(focus.highlightMode(), FocusHighlightMode::pointer);
  host.pressKey(LogicalKey::tab());
  EXPECT_EQ(focus.highlightMode(), FocusHighlightMode::keyboard);
  host.tapAt({10, 10});
  EXPECT_EQ(focus.highlightMode(), FocusHighlightMode::pointer);
  host.pressKey(LogicalKey{Qt::Key_Shift});  // a modifier alone changes nothing
  EXPECT_EQ(focus.highlightMode(), FocusHighlightMode::pointer);
}

TEST(KeyLabels, ReadableNames) {
  struct Case {
    LogicalKey key;
    const char* label;
  };
  const Case cases[] = {
      {LogicalKey::character('a'), "A"},       {LogicalKey::character('7'), "7"},
      {LogicalKey::enter(), "Enter"},          {LogicalKey::arrowUp(), "Arrow Up"},
      {LogicalKey::escape(), "Escape"},        {LogicalKey::space(), " "},
      {LogicalKey::shiftLeft(), "Shift Left"}, {LogicalKey::controlRight(), "Control Right"},
      {LogicalKey{Qt::Key_F5}, "F5"},          {LogicalKey{Qt::Key_PageDown}, "Page Down"},
  };
  // Letters show in upper case ("a" gives "A"), space stays " " and keys with more than one word
  // are split by spaces.
  for (const auto& c : cases) EXPECT_EQ(keyLabel(c.key), c.label);
  // A side-specific modifier's synonym is the generic key; altRight counts as a modifier.
  EXPECT_EQ(LogicalKey::shiftLeft().synonym(), LogicalKey{Qt::Key_Shift});
  EXPECT_TRUE(LogicalKey::altRight().isModifier());
}

}  // namespace
}  // namespace ui
