// The semantics tree: which objects head nodes, what joins them, merging,
// exclusion, blocking, actions reaching their callbacks, and rebuilding
// only the containers above a change.
#include "ui/hosts/test_host.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/semantics/semantics_owner.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/effects/offstage.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/semantics/block_semantics.h"
#include "ui/widgets/semantics/exclude_semantics.h"
#include "ui/widgets/semantics/merge_semantics.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

WidgetRef text(std::string data) { return make<Text>({.data = std::move(data)}); }
WidgetRef column(WidgetList children) { return make<Column>({.children = std::move(children)}); }
WidgetRef row(WidgetList children) { return make<Row>({.children = std::move(children)}); }
WidgetRef box(WidgetRef child) { return make<SizedBox>({.width = 100, .height = 20, .child = std::move(child)}); }
// Wraps child, or a 100 x 20 box when none is given, in a semantics container that heads a node of
// its own with the given properties.
WidgetRef container(SemanticsProperties p, WidgetRef child = {}) {
  return withSemantics(child ? child : box({}), std::move(p), SemanticsScope::container);
}

class SemanticsTree : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  // As in the sources fixture, this handle keeps the owner that owner() dereferences without a
  // check.
  SemanticsHandle handle = host.view().pipelineOwner().ensureSemantics();

  SemanticsOwner& owner() { return *host.view().pipelineOwner().semanticsOwner(); }
  // Unlike the sources fixture, this includes the root line and the ids, so the expected strings
  // depend on the order ids are handed out.
  std::string tree() { return owner().rootNode()->toTreeString(); }
  // The node whose label is `label` (nullptr when none).
  const SemanticsNode* nodeLabelled(const std::string& label) {
    const SemanticsNode* found = nullptr;
    std::function<void(const SemanticsNode&)> walk = [&](const SemanticsNode& n) {
      if (n.label() == label) found = &n;
      for (const SemanticsNode* c : n.children()) walk(*c);
    };
    walk(*owner().rootNode());
    return found;
  }
};

TEST_F(SemanticsTree, ShapeOfScreens) {
  struct Case {
    const char* name;
    WidgetRef screen;
    // In the tree text a node's label parts are separated by "|". Read through label(), the same
    // parts are separated by "\n".
    std::string tree;
  };
  // In the tap case the first tap joins the Row container's node. The second tap cannot share that
  // node, so it heads child #2. With explicitChildNodes the texts stay separate nodes under "List"
  // instead of joining its label.
  const Case cases[] = {
      {"button, text, merged row, excluded subtree",
       column({container({.label = "OK", .button = true, .onTap = [] {}}), text("Hello"),
               make<MergeSemantics>({.child = row({text("Name"), text("Ada")})}),
               make<ExcludeSemantics>({.child = text("decoration")})}),
       "#0\n  #1 button \"OK\" [tap]\n  #2 \"Hello\"\n  #3 \"Name|Ada\"\n"},
      {"exclusion switched off shows the subtree",
       make<ExcludeSemantics>({.excluding = false, .child = text("seen")}), "#0\n  #1 \"seen\"\n"},
      {"what is offstage (a covered screen) is not seen",
       column({make<Offstage>({.child = text("Covered")}), make<Offstage>({.offstage = false, .child = text("Shown")})}),
       "#0\n  #1 \"Shown\"\n"},
      {"a modal barrier hides what is under it",
       make<Stack>(
           {.children = {text("Behind"), make<BlockSemantics>({.child = box({})}), container({.label = "Dialog"})}}),
       "#0\n  #2 \"Dialog\"\n"},
      {"a barrier that does not block hides nothing",
       make<Stack>({.children = {text("Behind"), make<BlockSemantics>({.blocking = false, .child = box({})}),
                                 container({.label = "Dialog"})}}),
       "#0\n  #1 \"Behind\"\n  #2 \"Dialog\"\n"},
      {"a container takes in the texts below it", container({.label = "Card"}, column({text("a"), text("b")})),
       "#0\n  #1 \"Card|a|b\"\n"},
      {"explicit child nodes keep them apart",
       make<Semantics>({.properties = std::make_shared<SemanticsProperties>(SemanticsProperties{.label = "List"}),
                        .container = true,
                        .explicitChildNodes = true,
                        .child = column({text("a"), text("b")})}),
       "#0\n  #1 \"List\"\n    #2 \"a\"\n    #3 \"b\"\n"},
      {"a second tap action heads a node of its own",
       container({.label = "Row"},
                 row({withSemantics(text("one"), {.onTap = [] {}}), withSemantics(text("two"), {.onTap = [] {}})})),
       "#0\n  #1 \"Row|one\" [tap]\n    #2 \"two\" [tap]\n"},
      {"merging takes in containers, flags and actions",
       make<MergeSemantics>({.child = row({container({.checked = true, .onTap = [] {}}), text("Wi-Fi")})}),
       "#0\n  #1 checked \"Wi-Fi\" [tap]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.pumpWidget(make<SizedBox>({.key = ValueKey(std::string(c.name))}));  // a fresh tree each time
    host.pumpWidget(c.screen);
    handle.reset();  // new ids from 0 for the next case
    handle = host.view().pipelineOwner().ensureSemantics();
    // After the new handle, this pump builds the whole tree from scratch, which NoListenerNoTree
    // also relies on.
    host.pump();
    EXPECT_EQ(tree(), c.tree);
  }
}

// Merged parts follow paint order. The "second" label comes before its own text "third", the
// excluded "skipped" adds nothing, and the row's two texts come last.
TEST_F(SemanticsTree, MergedLabelsFollowPaintOrder) {
  host.pumpWidget(make<MergeSemantics>({.child = column({
                                            text("first"),
                                            withSemantics(text("third"), {.label = "second"}),
                                            make<ExcludeSemantics>({.child = text("skipped")}),
                                            row({text("fourth"), text("fifth")}),
                                        })}));
  // Merging leaves exactly one node under the root.
  ASSERT_EQ(owner().rootNode()->children().size(), 1u);
  EXPECT_EQ(owner().rootNode()->children()[0]->label(), "first\nsecond\nthird\nfourth\nfifth");
}

TEST_F(SemanticsTree, NodesSitWhereTheirObjectsAre) {
  const Key key = ValueKey(std::string("button"));
  // screen(top) changes only the Padding's top inset, so moving it is a pure layout change.
  auto screen = [&](double top) {
    return make<Padding>(
        {.padding = EdgeInsets{.left = 30, .top = top},
         .child = column(
             {text("above"), container({.label = "OK"}, make<SizedBox>({.width = 100, .height = 20, .key = key}))})});
  };
  host.pumpWidget(screen(40));
  const SemanticsNode* ok = nodeLabelled("OK");
  ASSERT_NE(ok, nullptr);
  // rect() is in the node's own coordinates and starts at 0,0. rootRect() is in root coordinates
  // and must equal the keyed box's global rect.
  EXPECT_EQ(ok->rect(), Rect::fromLTWH(0, 0, 100, 20));
  EXPECT_EQ(ok->rootRect(), host.globalRect(Finder::byKey(key)));
  // Moved by layout alone: no node rebuilt, the geometry follows.
  host.pumpWidget(screen(90));
  // lastRebuilt holds the ids rebuilt in the last semantics update, and here there are none.
  EXPECT_TRUE(owner().lastRebuilt().empty());
  EXPECT_EQ(ok->rootRect(), host.globalRect(Finder::byKey(key)));
}

TEST_F(SemanticsTree, ActionsReachTheCurrentCallbacks) {
  std::vector<std::string> calls;
  // The tag baked into the callbacks shows which build's callbacks actually ran.
  auto screen = [&](const std::string& tag) {
    return column({
        container({.label = "Save",
                   .onTap = [&calls, tag] { calls.push_back("tap " + tag); },
                   .onLongPress = [&calls, tag] { calls.push_back("long " + tag); }}),
        container({.label = "Name",
                   .textField = true,
                   .onSetText = [&calls](const std::string& t) { calls.push_back("set " + t); },
                   .onMoveCursorForwardByCharacter =
                       [&calls](bool extend) { calls.push_back(extend ? "forward extend" : "forward"); }}),
        make<MergeSemantics>(
            {.child = row({text("Wi-Fi"), container({.onTap = [&calls] { calls.push_back("toggle"); }})})}),
    });
  };
  host.pumpWidget(screen("v1"));
  const int save = nodeLabelled("Save")->id();
  const int name = nodeLabelled("Name")->id();
  // "Wi-Fi" is the label of the merged row node, which also carries the inner container's tap.
  const int wifi = nodeLabelled("Wi-Fi")->id();
  struct Case {
    int node;
    SemanticsAction action;
    SemanticsActionArgs args;
    bool offered;
  };
  // Actions that are not offered return false and add nothing to calls. These are setText on
  // "Save", which has no onSetText, and id 12345, which the test expects no node to have.
  const Case cases[] = {
      {save, SemanticsAction::tap, {}, true},
      {save, SemanticsAction::longPress, {}, true},
      {save, SemanticsAction::setText, {.text = "x"}, false},
      {name, SemanticsAction::setText, {.text = "Ada"}, true},
      {name, SemanticsAction::moveCursorForwardByCharacter, {.extendSelection = true}, true},
      {wifi, SemanticsAction::tap, {}, true},
      {12345, SemanticsAction::tap, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(owner().performAction(c.node, c.action, c.args), c.offered);
  EXPECT_EQ(calls, (std::vector<std::string>{"tap v1", "long v1", "set Ada", "forward extend", "toggle"}));

  // New callbacks with the same description: the node stays, the new ones run.
  host.pumpWidget(screen("v2"));
  // The description is unchanged, so the save node is not rebuilt. Yet a tap reaches the new "v2"
  // callback.
  EXPECT_TRUE(std::find(owner().lastRebuilt().begin(), owner().lastRebuilt().end(), save) ==
              owner().lastRebuilt().end());
  calls.clear();
  owner().performAction(save, SemanticsAction::tap);
  EXPECT_EQ(calls, (std::vector<std::string>{"tap v2"}));
}

TEST_F(SemanticsTree, ChangeRebuildsOnlyTheContainerAboveIt) {
  // The setters are captured from the builders. Calling one runs the change and rebuilds that
  // builder on the next pump.
  StatefulBuilder::SetState setLeft;
  std::string leftLabel = "left";
  bool hideRight = false;
  StatefulBuilder::SetState setRight;
  host.pumpWidget(column({
      container({.label = "A"}, make<StatefulBuilder>({.builder =
                                                           [&](BuildContext&, const auto& set) {
                                                             setLeft = set;
                                                             return box(text(leftLabel));
                                                           }})),
      container({.label = "B"}, make<StatefulBuilder>({.builder =
                                                           [&](BuildContext&, const auto& set) {
                                                             setRight = set;
                                                             return box(make<ExcludeSemantics>(
                                                                 {.excluding = hideRight, .child = text("right")}));
                                                           }})),
  }));
  const int root = owner().rootNode()->id();
  // Each container's label is its own label followed by its text, joined by "\n".
  const int a = nodeLabelled("A\nleft")->id();
  const int b = nodeLabelled("B\nright")->id();

  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<int> rebuilt;
    const char* labelA;
    const char* labelB;
  };
  // The cases run in order and share state. After the first case A stays "A\nchanged". Excluding
  // "right" leaves B with just "B". The last case expects an empty rebuild list.
  const Case cases[] = {
      {"a text changes", [&] { setLeft([&] { leftLabel = "changed"; }); }, {a}, "A\nchanged", "B\nright"},
      {"a subtree is excluded", [&] { setRight([&] { hideRight = true; }); }, {b}, "A\nchanged", "B"},
      {"nothing changes", [] {}, {}, "A\nchanged", "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    host.pump();
    // Only the container above the change is rebuilt. The root keeps its id.
    EXPECT_EQ(owner().lastRebuilt(), c.rebuilt);
    // ASSERT ends the iteration before a missing node would be dereferenced below.
    ASSERT_NE(owner().nodeWithId(a), nullptr);
    EXPECT_EQ(owner().nodeWithId(a)->label(), c.labelA);
    EXPECT_EQ(owner().nodeWithId(b)->label(), c.labelB);
    EXPECT_EQ(owner().rootNode()->id(), root);
  }
}

TEST_F(SemanticsTree, RemovedObjectsTakeTheirNodesAndHandlersAlong) {
  int taps = 0;
  bool shown = true;
  StatefulBuilder::SetState set;
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const auto& s) {
    set = s;
    // The tap joins the container's node from a descendant object.
    return container({.label = "Card"}, shown ? withSemantics(box({}), {.onTap = [&taps] { ++taps; }}) : box({}));
  }}));
  const int card = nodeLabelled("Card")->id();
  // The card offers tap only because a descendant object brings it into the card's node.
  ASSERT_TRUE(owner().nodeWithId(card)->hasAction(SemanticsAction::tap));
  set([&] { shown = false; });
  host.pump();
  // Once the descendant is gone, the card no longer offers tap. performAction returns false and
  // the old handler never runs.
  EXPECT_FALSE(owner().performAction(card, SemanticsAction::tap));
  EXPECT_EQ(taps, 0);

  host.pumpWidget(text("other"));
  // Replacing the whole tree removes the card's node.
  EXPECT_EQ(owner().nodeWithId(card), nullptr);
  // The child's id is read back from the tree because ids are not reset here and depend on the
  // nodes made before.
  EXPECT_EQ(tree(), "#0\n  #" + std::to_string(owner().rootNode()->children()[0]->id()) + " \"other\"\n");
}

TEST_F(SemanticsTree, NoListenerNoTree) {
  host.pumpWidget(column({text("a"), container({.label = "B"})}));
  ASSERT_NE(host.view().pipelineOwner().semanticsOwner(), nullptr);
  // Handles are counted, and the owner stays while any of them is alive.
  SemanticsHandle second = host.view().pipelineOwner().ensureSemantics();
  handle.reset();
  EXPECT_NE(host.view().pipelineOwner().semanticsOwner(), nullptr) << "a second listener keeps it";
  second.reset();
  EXPECT_EQ(host.view().pipelineOwner().semanticsOwner(), nullptr);
  // Frames go on without one; a new listener gets the whole tree in its first frame.
  host.pumpWidget(column({text("a"), container({.label = "C"})}));
  handle = host.view().pipelineOwner().ensureSemantics();
  // A new handle after frames that ran without semantics asks for a frame. That frame builds the
  // whole tree, including "a", which the last pumpWidget left unchanged.
  EXPECT_TRUE(host.view().needsFrame());
  host.pump();
  ASSERT_NE(nodeLabelled("C"), nullptr);
  EXPECT_NE(nodeLabelled("a"), nullptr);
}

}  // namespace
}  // namespace ui
