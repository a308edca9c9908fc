// Applying patches: each operation against maps, lists and controls, who is
// notified, the error texts, and what stays applied when a patch fails.
#include "tundel/models/control_patch.h"

#include "model_test_support.h"
#include "tundel/protocol/protocol_limits.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::NotificationLog;
using test::RecordingSession;
using test::treeText;
using test::wire;

using Names = std::vector<std::string>;

// Page#1 holds a list of Text#2 and Text#3, a plain map "style" with a nested list, and Column#4
// under "content" holding Text#5. That makes five indexed controls, ids 1 to 5.
constexpr const char* kPage = R"({"_c": "Page", "_i": 1,
    "controls": [{"_c": "Text", "_i": 2, "value": "a"}, {"_c": "Text", "_i": 3, "value": "b"}],
    "style": {"k": 1, "list": [10, 20]},
    "content": {"_c": "Column", "_i": 4, "controls": [{"_c": "Text", "_i": 5}]}})";

// Members are initialised in declaration order: session must exist before page is built from it.
// The log then watches all five controls.
struct Fixture {
  RecordingSession session;
  ControlRef page = session.build(kPage);
  NotificationLog log;
  Fixture() {
    for (int64_t id : {1, 2, 3, 4, 5}) log.watch(session.controlsIndex().get(id));
  }
};

// patch is the whole wire patch, tree is treeText of Page#1 afterwards, and notified lists the
// notified controls in order.
struct PatchCase {
  const char* name;
  const char* patch;
  const char* tree;
  Names notified;
};

class ControlPatchTable : public ::testing::TestWithParam<PatchCase> {};

TEST_P(ControlPatchTable, AppliesAndNotifies) {
  const PatchCase& c = GetParam();
  Fixture f;
  f.page->applyPatch(wire(c.patch));
  EXPECT_EQ(treeText(f.page), c.tree);
  EXPECT_EQ(f.log.take(), c.notified);
}

// A patch is [tree_index, operation...]. The tree index numbers nodes: [0, {"controls": [1]}]
// makes node 1 the path "controls" below the patched control. Operations are [code, node, key,
// ...]: 0 sets, 1 adds, 2 removes, 3 moves from (node, key) to (node, key). For example, [1, 1, 0,
// {...}] inserts at position 0 of "controls". A change is announced by the control that owns the
// changed container, so editing plain map "style" notifies Page#1. Each operation notifies in
// turn, a move between two controls notifies source before destination, and replacing a control's
// visible also notifies its parent.
INSTANTIATE_TEST_SUITE_P(
    Operations, ControlPatchTable,
    ::testing::Values(
        PatchCase{"AddControlAtHeadOfList",
                  R"([[0, {"controls": [1]}], [1, 1, 0, {"_c": "Text", "_i": 12, "value": "new"}]])",
                  "Page#1{controls: [Text#12{value: new}, Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"AddAtEndOfList", R"([[0, {"controls": [1]}], [1, 1, 2, "tail"]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}, tail], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"ReplaceTopLevelProperty", R"([[0], [0, 0, "title", "T"]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}, title: T}",
                  {"Page#1"}},
        PatchCase{"ReplaceInNestedControl", R"([[0, {"content": [1]}], [0, 1, "width", 5]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}], width: 5}}",
                  {"Column#4"}},
        PatchCase{"ReplaceListItemByPosition", R"([[0, {"controls": [1]}], [0, 1, 1, {"_c": "Text", "_i": 13}]])",
                  "Page#1{controls: [Text#2{value: a}, Text#13{}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"ReplaceInPlainMapNotifiesItsControl", R"([[0, {"style": [1]}], [0, 1, "k", 2]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 2, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"AddIntoListInsidePlainMap", R"([[0, {"style": [1, {"list": [2]}]}], [1, 2, 1, 15]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 15, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"PathThroughListPositionIntoControl", R"([[0, {"controls": [1, {"0": [2]}]}], [0, 2, "value", "z"]])",
                  "Page#1{controls: [Text#2{value: z}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Text#2"}},
        PatchCase{"RemoveListItem", R"([[0, {"controls": [1]}], [2, 1, 0]])",
                  "Page#1{controls: [Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"RemoveMapKey", R"([[0], [2, 0, "style"]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"MoveWithinOneListNotifiesOnce", R"([[0, {"controls": [1]}], [3, 1, 0, 1, 1]])",
                  "Page#1{controls: [Text#3{value: b}, Text#2{value: a}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"MoveBetweenTwoControlsNotifiesSourceFirst",
                  R"([[0, {"controls": [1], "content": [2, {"controls": [3]}]}], [3, 1, 0, 3, 1]])",
                  "Page#1{controls: [Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}, Text#2{value: a}]}}",
                  {"Page#1", "Column#4"}},
        PatchCase{"MoveBetweenMapsOfOneControl", R"([[0, {"style": [1]}], [3, 1, "k", 0, "moved"]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {list: [10, 20]}, content: Column#4{controls: [Text#5{}]}, moved: 1}",
                  {"Page#1"}},
        PatchCase{"ReplaceVisibleAlsoNotifiesTheParent", R"([[0, {"content": [1]}], [0, 1, "visible", false]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}], visible: false}}",
                  {"Column#4", "Page#1"}},
        PatchCase{"VisibleInsidePlainMapIsNotTheControls", R"([[0, {"style": [1]}], [0, 1, "visible", false]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20], visible: false}, content: Column#4{controls: [Text#5{}]}}",
                  {"Page#1"}},
        PatchCase{"EachOperationNotifiesInTurn",
                  R"([[0, {"content": [1]}], [0, 1, "a", 1], [0, 0, "b", 2], [0, 1, "c", 3]])",
                  "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], "
                  "style: {k: 1, list: [10, 20]}, content: Column#4{controls: [Text#5{}], a: 1, c: 3}, b: 2}",
                  {"Column#4", "Page#1", "Column#4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlPatch, MovedControlsBelongToTheirNewHolder) {
  Fixture f;
  ControlRef text = f.session.controlsIndex().get(2);
  ControlRef column = f.session.controlsIndex().get(4);
  // Moves Text#2 from position 0 of Page#1's controls to position 0 of Column#4's controls.
  f.page->applyPatch(wire(R"([[0, {"controls": [1], "content": [2, {"controls": [3]}]}], [3, 1, 0, 3, 0]])"));
  EXPECT_EQ(text->parent(), column);
  // Passing false applies the change without notifying anyone. The disabled flag set on the column
  // is then read through the moved text.
  column->update(test::wireMap(R"({"disabled": true})"), false);
  EXPECT_TRUE(text->disabled()) << "inherits from where it now lives";
  f.log.take();
  // Hiding notifies the new parent Column#4 even though shouldNotify is false; Page#1 is not told.
  text->update(test::wireMap(R"({"visible": false})"), false);
  EXPECT_EQ(f.log.take(), Names{"Column#4"});
}

TEST(ControlPatch, NewControlsAreIndexedAndReleasedOnesDropOut) {
  Fixture f;
  // Only a weak reference is held, so Text#3 is freed as soon as the patch drops it from the list.
  std::weak_ptr<Control> removed = f.session.controlsIndex().get(3);
  // Text#3 at position 1 is replaced by Text#20, whose "child" holds Icon#21. Both new controls
  // are indexed, each with its holder as parent.
  f.page->applyPatch(wire(R"([[0, {"controls": [1]}], [0, 1, 1, {"_c": "Text", "_i": 20,
      "child": {"_c": "Icon", "_i": 21}}]])"));
  EXPECT_TRUE(removed.expired());
  EXPECT_FALSE(f.session.controlsIndex().get(3));
  ASSERT_TRUE(f.session.controlsIndex().get(21));
  EXPECT_EQ(f.session.controlsIndex().get(21)->parent(), f.session.controlsIndex().get(20));
  EXPECT_EQ(f.session.controlsIndex().get(20)->parent(), f.page);
}

TEST(ControlPatch, ReplacingAControlByOneWithTheSameIdKeepsTheNewOneIndexed) {
  Fixture f;
  ControlRef old = f.session.controlsIndex().get(2);
  // The replacement has the same _i as the control it replaces, but it is a new control, not an
  // update of Text#2.
  f.page->applyPatch(wire(R"([[0, {"controls": [1]}], [0, 1, 0, {"_c": "Text", "_i": 2, "value": "fresh"}]])"));
  ControlRef fresh = f.session.controlsIndex().get(2);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, old) << "never reused";
  EXPECT_EQ(fresh->getString("value"), "fresh");
  // Dropping the last reference to the old Text#2 must not take out the index entry that now
  // points at the new one.
  old.reset();
  EXPECT_EQ(f.session.controlsIndex().get(2), fresh) << "releasing the old one leaves the new entry";
}

TEST(ControlPatch, WritesItsDebugLine) {
  Fixture f;
  test::DebugLines lines;
  f.page->applyPatch(wire(R"([[0], [0, 0, "x", 1]])"));
  ASSERT_FALSE(lines.lines.empty());
  // The first debug line shows the patch as text and the shouldNotify flag, which is true for
  // applyPatch.
  EXPECT_EQ(lines.lines.front(), "Control(1).applyPatch: [[0], [0, 0, x, 1]], shouldNotify = true");
}

struct FailureCase {
  const char* name;
  const char* patch;
  // Only this prefix of e.what() is compared, so messages may carry more detail after it.
  const char* message;  // a prefix of the error text
  const char* tree;     // after the failure
};

class ControlPatchFailures : public ::testing::TestWithParam<FailureCase> {};

constexpr const char* kUntouched =
    "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], style: {k: 1, list: [10, 20]}, "
    "content: Column#4{controls: [Text#5{}]}}";

// Each bad patch must throw PatchError. The index must still hold exactly five controls, so a
// failed patch neither creates nor releases any control.
TEST_P(ControlPatchFailures, FailWithAClearMessage) {
  const FailureCase& c = GetParam();
  Fixture f;
  try {
    f.page->applyPatch(wire(c.patch));
    // Reached only if applyPatch returned normally.
    ADD_FAILURE() << "no error";
  } catch (const PatchError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << e.what();
  }
  // The tree is checked whether or not the exception came.
  EXPECT_EQ(treeText(f.page), c.tree);
  EXPECT_EQ(f.session.controlsIndex().size(), 5u);
}

// Operations run in order and are not rolled back, so in EarlierOperationsStay the title set
// before the unknown code 9 remains. Path keys are checked against the tree: an unknown key or a
// list position past the end fails. Positions are checked against the list size, so removing at 2
// fails on a two-item list while adding at 2 works. A failed move destination leaves the source
// item in place. A move whose destination lies inside the moved value, such as "content" into its
// own "controls", is refused.
INSTANTIATE_TEST_SUITE_P(
    Errors, ControlPatchFailures,
    ::testing::Values(
        FailureCase{"OneItem", R"([[0]])", "Patch must be a list with at least 2 elements: tree_index, operation",
                    kUntouched},
        FailureCase{"NotAList", R"({"a": 1})",
                    "Patch must be a list with at least 2 elements: tree_index, operation", kUntouched},
        FailureCase{"UnknownCode", R"([[0], [7, 0, "x"]])", "Unknown patch operation: 7", kUntouched},
        FailureCase{"CodeNotANumber", R"([[0], ["add", 0, "x"]])", "Unknown patch operation: add", kUntouched},
        FailureCase{"AddToAString", R"([[0, {"style": [1, {"k": [2]}]}], [1, 2, 0, 1]])",
                    "Add operation can be applied to lists or maps: [1, 2, 0, 1]", kUntouched},
        FailureCase{"RemoveFromANumber", R"([[0, {"style": [1, {"k": [2]}]}], [2, 2, 0]])",
                    "Remove operation can be applied to lists or maps: [2, 2, 0]", kUntouched},
        FailureCase{"MoveFromListToMap", R"([[0, {"controls": [1], "style": [2]}], [3, 1, 0, 2, "x"]])",
                    "Move operation can only be applied to lists or maps: [3, 1, 0, 2, x]", kUntouched},
        FailureCase{"PathDoesNotResolve", R"([[0, {"nope": [1]}], [0, 1, "x", 1]])",
                    "Patch path does not resolve at \"nope\"", kUntouched},
        FailureCase{"PositionPastTheEnd", R"([[0, {"controls": [1, {"5": [2]}]}], [0, 2, "x", 1]])",
                    "Patch path does not resolve at \"5\"", kUntouched},
        FailureCase{"UnknownNode", R"([[0], [0, 3, "x", 1]])", "Unknown patch tree node 3", kUntouched},
        FailureCase{"RemovePastTheEnd", R"([[0, {"controls": [1]}], [2, 1, 2]])", "List position 2 out of range",
                    kUntouched},
        FailureCase{"InsertPastTheEnd", R"([[0, {"controls": [1]}], [1, 1, 3, 0]])", "List position 3 out of range",
                    kUntouched},
        FailureCase{"NegativePosition", R"([[0, {"controls": [1]}], [2, 1, -1]])", "List position -1 out of range",
                    kUntouched},
        FailureCase{"MissingArguments", R"([[0], [0, 0, "x"]])", "Patch operation is missing arguments", kUntouched},
        FailureCase{"StructuralKey", R"([[0], [0, 0, "_i", 99]])", "Patch cannot change _i of a control", kUntouched},
        FailureCase{"MoveIntoItsOwnSubtree", R"([[0, {"content": [1, {"controls": [2]}]}], [3, 0, "content", 2, 0]])",
                    "Move operation cannot move a value into itself", kUntouched},
        FailureCase{"BadTreeIndex", R"([["x"], [0, 0, "x", 1]])", "Invalid patch tree index node", kUntouched},
        FailureCase{"EarlierOperationsStay", R"([[0], [0, 0, "title", "T"], [9]])", "Unknown patch operation: 9",
                    "Page#1{controls: [Text#2{value: a}, Text#3{value: b}], style: {k: 1, list: [10, 20]}, "
                    "content: Column#4{controls: [Text#5{}]}, title: T}"},
        FailureCase{"MoveDestinationPastTheEndKeepsTheItem", R"([[0, {"controls": [1]}], [3, 1, 0, 1, 2]])",
                    "List position 2 out of range", kUntouched}),
    [](const auto& info) { return std::string(info.param.name); });

// "items" starts one item short of maxListItems and "wide" one key short of maxMapKeys. One add
// fills each of them, and every further growth must fail while changes that don't grow a container
// still apply.
TEST(ControlPatch, ListsAndMapsGrowUpToTheirBoundsOnly) {
  RecordingSession session;
  ValueMap page = test::wireMap(R"({"_c": "Page", "_i": 1})");
  page.set("items", ValueList(ProtocolLimits::maxListItems - 1, Value(0)));
  ValueMap wide;
  // i runs 0 to maxMapKeys - 2, so the map holds maxMapKeys - 1 keys named "0", "1", and so on.
  for (size_t i = 0; i + 1 < ProtocolLimits::maxMapKeys; ++i) wide.append(std::to_string(i), 0);
  page.set("wide", std::move(wide));
  page.set("spare", ValueList{7});
  ControlRef root = Control::fromMap(page, session);
  // Node 1 is "items", node 2 is "wide" and node 3 is "spare". The same index goes with every
  // operation below.
  const Value index = wire(R"([0, {"items": [1], "wide": [2], "spare": [3]}])");
  // Wraps one operation into a complete patch [index, operation].
  auto patch = [&](Value operation) { root->applyPatch(Value(ValueList{index, std::move(operation)})); };

  // Adds the value 1 at position 0 of items.
  patch(ValueList{1, 1, 0, 1});  // the list is full now
  // Adds the new key "last" to wide.
  patch(ValueList{1, 2, "last", 1});  // and so is the map
  EXPECT_EQ(root->properties()["items"].asList()->size(), ProtocolLimits::maxListItems);
  EXPECT_EQ(root->properties()["wide"].asMap()->size(), ProtocolLimits::maxMapKeys);

  struct Case {
    const char* name;
    Value operation;
    const char* error;
  };
  // The move takes position 0 of "spare" into position 0 of the full "items".
  const std::vector<Case> cases = {
      {"add to the full list", ValueList{1, 1, 0, 2}, "Patch operation refused, the list already holds 1048576 items"},
      {"move into the full list", ValueList{3, 3, 0, 1, 0}, "Patch operation refused, the list already holds"},
      {"new key in the full map", ValueList{1, 2, "one more", 2}, "Patch operation refused, the map already holds 1048576 keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      patch(c.operation);
      ADD_FAILURE() << "applied";
    } catch (const PatchError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << e.what();
    }
  }
  EXPECT_EQ(root->properties()["items"].asList()->size(), ProtocolLimits::maxListItems);
  // "spare" still holds its item, so the refused move did not take it out of its source.
  EXPECT_EQ(root->properties()["spare"], Value(ValueList{7}));
  // Code 0 replaces the value of a key that already exists, so the full map does not grow.
  patch(ValueList{0, 2, "last", 2});  // an existing key still changes
  patch(ValueList{0, 1, 0, 2});       // and so does an item
  EXPECT_EQ(root->properties()["wide"]["last"], Value(2));
}

// Node 0 has an empty path. Node 3 is "controls" then list position "2", and node 4 adds "style"
// below it. The string after node 5 is not a map, so nothing is read from it. Node 2 is never
// named, which leaves five nodes: 0, 1, 3, 4 and 5.
TEST(ControlPatch, TreeIndexReadsPathsByNodeNumber) {
  const PatchTreeIndex nodes(wire(R"([0, {"controls": [1, {"2": [3, {"style": [4]}]}], "x": [5, "junk"]}])"));
  EXPECT_EQ(nodes.path(0), PatchPath{});
  EXPECT_EQ(nodes.path(1), (PatchPath{"controls"}));
  EXPECT_EQ(nodes.path(3), (PatchPath{"controls", "2"}));
  EXPECT_EQ(nodes.path(4), (PatchPath{"controls", "2", "style"}));
  EXPECT_EQ(nodes.path(5), (PatchPath{"x"}));
  EXPECT_EQ(nodes.nodeCount(), 5u);
  EXPECT_FALSE(nodes.contains(2));
  // Codes above 3 are unknown.
  EXPECT_EQ(operationTypeFromCode(3), OperationType::move);
  EXPECT_EQ(operationTypeFromCode(4), OperationType::unknown);
}

TEST(ControlPatch, TreeIndexIsBoundedInNodesAndSizedByThemNotByTheirDepth) {
  // A chain 250 levels deep with the rest of the nodes as leaves of its
  // deepest node: a copied path per node would take about 2 GB here.
  auto indexOf = [](size_t nodeCount) {
    // Nodes 0 to 249 form the chain, each nested under key "c" of the one before. The leaves hold
    // nodes 250 onward, keyed "0", "1", and so on.
    constexpr int64_t kChain = 250;
    ValueMap leaves;
    for (size_t i = 0; i < nodeCount - kChain; ++i)
      leaves.append(std::to_string(i), ValueList{int64_t(kChain + i)});
    Value node = ValueList{kChain - 1, std::move(leaves)};
    // Built from the bottom up, so node 0 ends up outermost.
    for (int64_t level = kChain - 2; level >= 0; --level) node = ValueList{level, ValueMap{{"c", node}}};
    return node;
  };
  const PatchTreeIndex atTheBound(indexOf(ProtocolLimits::maxPatchTreeNodes));
  EXPECT_EQ(atTheBound.nodeCount(), ProtocolLimits::maxPatchTreeNodes);
  // The last leaf's path is 249 "c" keys plus its own key, 250 entries in all. Its key is
  // nodeCount - 250 - 1, which at the bound is maxPatchTreeNodes - 251.
  const PatchPath deepest = atTheBound.path(int64_t(ProtocolLimits::maxPatchTreeNodes) - 1);
  ASSERT_EQ(deepest.size(), 250u);
  EXPECT_EQ(deepest.back(), std::to_string(ProtocolLimits::maxPatchTreeNodes - 251));

  try {
    // One node past the bound must throw while the index is being read.
    PatchTreeIndex tooLarge(indexOf(ProtocolLimits::maxPatchTreeNodes + 1));
    ADD_FAILURE() << "read " << tooLarge.nodeCount() << " nodes";
  } catch (const PatchError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Patch tree index has more than " + std::to_string(ProtocolLimits::maxPatchTreeNodes) + " nodes");
  }
}

}  // namespace
}  // namespace tundel
