// The depth of the control tree and of the values in it: patches and
// updates that would go past ProtocolLimits are refused and leave the tree
// as it was; a tree at the bound notifies and converts; and releasing a
// tree costs no stack however deep it is.
#include "tundel/protocol/protocol_limits.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::DebugLines;
using test::RecordingSession;
using test::treeText;
using test::wire;
using test::wireMap;

constexpr int64_t kDepth = ProtocolLimits::maxControlDepth;

// Page#1 with Column#2 under "content", Column#3 under its "content", and so
// on down to Column#<kDepth>, the deepest control the tree may hold; each
// level added by a patch on the level above. The page also holds Row#300,
// with Text#301 under it, as "side".
struct ChainAtTheBound {
  RecordingSession session;
  ControlRef page = session.build(
      R"({"_c": "Page", "_i": 1, "side": {"_c": "Row", "_i": 300, "content": {"_c": "Text", "_i": 301}}})");

  ChainAtTheBound() {
    for (int64_t id = 2; id <= kDepth; ++id) control(id - 1)->applyPatch(replaceContent(ValueMap{{"_c", "Column"}, {"_i", id}}));
  }
  ControlRef control(int64_t id) const { return session.controlsIndex().get(id); }

  static Value replaceContent(Value value) {
    return Value(ValueList{ValueList{0}, ValueList{0, 0, "content", std::move(value)}});
  }
  // A tree index whose node 1 is `levels` "content" keys below the root.
  static Value indexDown(int64_t levels) {
    Value node = ValueList{1};
    for (int64_t i = levels - 1; i >= 0; --i) node = ValueList{i == 0 ? 0 : i + 1, ValueMap{{"content", node}}};
    return node;
  }
};

TEST(TreeDepth, PatchesAndUpdatesStopAtTheBound) {
  ChainAtTheBound tree;
  ASSERT_TRUE(tree.control(kDepth));
  EXPECT_EQ(tree.control(kDepth)->depth(), size_t(kDepth));
  const std::string before = treeText(tree.page);
  const size_t controls = tree.session.controlsIndex().size();
  const std::string limit = std::to_string(kDepth);
  const Value twoLevels = wire(R"({"_c": "Column", "_i": 900, "content": {"_c": "Text", "_i": 901}})");

  struct Case {
    const char* name;
    ControlRef target;
    Value patch;
  };
  const std::vector<Case> cases = {
      {"add under the deepest", tree.control(kDepth),
       Value(ValueList{ValueList{0}, ValueList{1, 0, "more", wire(R"({"_c": "Text", "_i": 900})")}})},
      {"replace by two levels one above", tree.control(kDepth - 1), ChainAtTheBound::replaceContent(twoLevels)},
      {"inside plain containers", tree.control(kDepth),
       Value(ValueList{ValueList{0}, ValueList{1, 0, "items", ValueList{1, ValueMap{{"x", twoLevels}}}}})},
      {"move two levels to one above the deepest", tree.page,
       Value(ValueList{ChainAtTheBound::indexDown(kDepth - 2), ValueList{3, 0, "side", 1, "moved"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.target->applyPatch(c.patch);
      ADD_FAILURE() << "applied";
    } catch (const PatchError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Patch operation refused, controls would nest deeper than " +
                                                    limit + " levels under Column("))
          << e.what();
    }
    EXPECT_EQ(treeText(tree.page), before);
    EXPECT_EQ(tree.session.controlsIndex().size(), controls);
  }

  // An update is refused key by key, with a debug line.
  DebugLines debug;
  EXPECT_FALSE(tree.control(kDepth)->update(wireMap(R"({"content": {"_c": "Text", "_i": 902}})"), true));
  EXPECT_EQ(debug.startingWith("Update of"),
            (std::vector<std::string>{"Update of content refused, controls would nest deeper than " + limit +
                                      " levels under Column(" + limit + ")"}));
  EXPECT_EQ(treeText(tree.page), before);

  // Up to the bound is fine.
  tree.control(kDepth - 1)->applyPatch(ChainAtTheBound::replaceContent(wire(R"({"_c": "Text", "_i": 903})")));
  ASSERT_TRUE(tree.control(903));
  EXPECT_EQ(tree.control(903)->depth(), size_t(kDepth));
}

TEST(TreeDepth, ATreeAtTheBoundNotifiesAndConverts) {
  ChainAtTheBound tree;
  int rootNotified = 0;
  tree.page->addListener([&] { ++rootNotified; });
  for (int64_t id = 2; id <= kDepth; ++id) tree.control(id)->setNotifyParent(true);
  tree.control(kDepth)->notify();
  EXPECT_EQ(rootNotified, 1) << "passed up through every level";

  int levels = 0;
  for (Value v = Value(tree.page->toMap()); v.isMap(); v = v["content"]) ++levels;
  EXPECT_EQ(levels, kDepth);
}

TEST(TreeDepth, MovedValuesKeepTheNestingBound) {
  // "source" holds lists nested 500 deep; "slots" offers a list at each of
  // 12 levels. The list `level` down in "slots" sits at nesting 1 + level
  // (the properties map is 1), so moving the 500 there reaches 501 + level.
  Value deep = ValueList{};
  for (int i = 1; i < 500; ++i) deep = ValueList{deep};
  Value slots = ValueList{};
  for (int i = 1; i < 12; ++i) slots = ValueList{slots};
  ValueMap page = wireMap(R"({"_c": "Page", "_i": 1})");
  page.set("source", ValueList{deep});
  page.set("slots", slots);
  RecordingSession session;
  ControlRef root = Control::fromMap(page, session);

  auto moveInto = [&](int level) {
    Value node = ValueList{1};
    for (int i = level - 1; i >= 1; --i) node = ValueList{10 + i, ValueMap{{"0", node}}};
    const Value index = ValueList{0, ValueMap{{"source", ValueList{2}}, {"slots", node}}};
    root->applyPatch(Value(ValueList{index, ValueList{3, 2, 0, 1, 0}}));
  };
  try {
    moveInto(12);
    ADD_FAILURE() << "moved";
  } catch (const PatchError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Patch operation refused, lists and maps would nest deeper than " +
                                                  std::to_string(ProtocolLimits::maxNestingDepth) + " levels in Page(1)"))
        << e.what();
  }
  EXPECT_EQ(root->properties()["source"].asList()->size(), 1u) << "refused before anything moved";
  moveInto(11);
  EXPECT_TRUE(root->properties()["source"].asList()->empty());
}

TEST(TreeDepth, ReleasingAVeryDeepTreeCostsNoStack) {
  // Far deeper than a patch may build, and than the stack could unwind one
  // release per level: each control is put under the previous one directly.
  constexpr int64_t kLevels = 200000;
  RecordingSession session;
  ControlRef root = session.build(R"({"_c": "Column", "_i": 1})");
  ControlRef holder = root;
  for (int64_t id = 2; id <= kLevels; ++id) {
    ControlRef next = Control::fromMap(ValueMap{{"_c", "Column"}, {"_i", id}}, session);
    holder->update(ValueMap{{"content", Value(next)}, {"items", ValueList{1, Value(next)}}}, false);
    holder = std::move(next);
  }
  holder.reset();
  EXPECT_EQ(session.controlsIndex().size(), size_t(kLevels));
  root.reset();
  EXPECT_EQ(session.controlsIndex().size(), 0u);
}

}  // namespace
}  // namespace tundel
