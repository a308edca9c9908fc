// A realistic run of patches against one tree — rows added, checked, moved
// between two columns and back, removed and replaced by controls with other
// ids — checking the tree, the index and the notifications after each step.
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tundel {
namespace {

using test::RecordingSession;
using test::treeText;
using test::wire;

using Names = std::vector<std::string>;

std::string row(int i) {
  std::string n = std::to_string(i);
  return R"({"_c": "Row", "_i": 10)" + n + R"(, "controls": [{"_c": "Checkbox", "_i": 20)" + n +
         R"(, "label": "task )" + n + R"(", "value": false}, {"_c": "IconButton", "_i": 30)" + n +
         R"(, "icon": "delete"}]})";
}

class PatchScript : public ::testing::Test {
 protected:
  // Watches every control alive in the index that is not watched yet.
  void watchNew() {
    for (int64_t id = 1; id < 400; ++id) {
      ControlRef c = session.controlsIndex().get(id);
      if (!c || watched.count(c.get())) continue;
      watched.insert(c.get());
      std::string name = c->type() + "#" + std::to_string(id);
      c->addListener([this, name] { notified.push_back(name); });
    }
  }

  void step(int64_t target, const std::string& patch, const Names& expected) {
    SCOPED_TRACE(patch);
    ControlRef control = session.controlsIndex().get(target);
    ASSERT_TRUE(control) << "patch target " << target;
    notified.clear();
    control->applyPatch(wire(patch));
    EXPECT_EQ(notified, expected);
    watchNew();
  }

  std::set<int64_t> liveIds() const {
    std::set<int64_t> ids;
    for (int64_t id = 1; id < 400; ++id)
      if (session.controlsIndex().contains(id)) ids.insert(id);
    return ids;
  }

  RecordingSession session;
  test::DebugLines debug;
  std::set<const Control*> watched;
  Names notified;
};

TEST_F(PatchScript, TodoListSession) {
  ControlRef page = session.build(R"({"_c": "Page", "_i": 1, "controls": [
      {"_c": "Column", "_i": 10, "controls": []}, {"_c": "Column", "_i": 20, "controls": []}]})");
  watchNew();
  const std::string columns = R"({"controls": [1, {"0": [2, {"controls": [3]}], "1": [4, {"controls": [5]}]}]})";

  // Five rows into the first column, in one patch.
  std::string add = "[[0, " + columns + "]";
  for (int i = 0; i < 5; ++i) add += ", [1, 3, " + std::to_string(i) + ", " + row(i) + "]";
  step(1, add + "]", Names(5, "Column#10"));
  EXPECT_EQ(session.controlsIndex().get(102)->parent(), session.controlsIndex().get(10));

  // Check task 2 by addressing its checkbox through the tree.
  step(1,
       R"([[0, {"controls": [1, {"0": [2, {"controls": [3, {"2": [4, {"controls": [5, {"0": [6]}]}]}]}]}]}],
           [0, 6, "value", true]])",
       {"Checkbox#202"});

  // Move row 2 to the second column.
  step(1, "[[0, " + columns + "], [3, 3, 2, 5, 0]]", {"Column#10", "Column#20"});
  EXPECT_EQ(session.controlsIndex().get(102)->parent(), session.controlsIndex().get(20));

  // Remove row 0, addressing the column itself as the session would.
  step(10, R"([[0, {"controls": [1]}], [2, 1, 0]])", {"Column#10"});

  // Replace row 3 (now at position 1) by a control with another id.
  step(10, R"([[0, {"controls": [1]}], [0, 1, 1, {"_c": "Row", "_i": 150, "controls": [
           {"_c": "Text", "_i": 250, "value": "replaced"}]}]])",
       {"Column#10"});

  // Rename and hide the checkbox of row 4; hiding also tells its row.
  step(204, R"([[0], [0, 0, "label", "renamed"], [0, 0, "visible", false]])",
       {"Checkbox#204", "Checkbox#204", "Row#104"});

  // Move row 2 back, to the end of the first column.
  step(1, "[[0, " + columns + "], [3, 5, 0, 3, 3]]", {"Column#20", "Column#10"});
  EXPECT_EQ(session.controlsIndex().get(102)->parent(), session.controlsIndex().get(10));

  // Replace the second column wholesale.
  step(1, R"([[0, {"controls": [1]}], [0, 1, 1, {"_c": "Column", "_i": 21, "controls": [
           {"_c": "Text", "_i": 22, "value": "done"}]}]])",
       {"Page#1"});

  EXPECT_EQ(treeText(page),
            "Page#1{controls: [Column#10{controls: ["
            "Row#101{controls: [Checkbox#201{label: task 1, value: false}, IconButton#301{icon: delete}]}, "
            "Row#150{controls: [Text#250{value: replaced}]}, "
            "Row#104{controls: [Checkbox#204{label: renamed, value: false, visible: false}, "
            "IconButton#304{icon: delete}]}, "
            "Row#102{controls: [Checkbox#202{label: task 2, value: true}, IconButton#302{icon: delete}]}]}, "
            "Column#21{controls: [Text#22{value: done}]}]}");
  EXPECT_EQ(liveIds(), (std::set<int64_t>{1, 10, 21, 22, 101, 102, 104, 150, 201, 202, 204, 250, 301, 302, 304}));

  std::set<std::string> finalized;
  for (const auto& line : debug.startingWith("WeakValueMap.finalizer: ")) finalized.insert(line.substr(24));
  EXPECT_EQ(finalized, (std::set<std::string>{"100", "200", "300", "103", "203", "303", "20"}));
  EXPECT_TRUE(debug.startingWith("WeakValueMap.remove").empty()) << "patches never remove entries explicitly";

  auto visibleInRow4 = session.controlsIndex().get(104)->children("controls");
  ASSERT_EQ(visibleInRow4.size(), 1u);
  EXPECT_EQ(visibleInRow4[0]->id(), 304);
  visibleInRow4.clear();

  // Releasing the page releases everything; the index empties itself.
  page.reset();
  EXPECT_TRUE(liveIds().empty());
  EXPECT_EQ(session.controlsIndex().size(), 0u);
}

}  // namespace
}  // namespace tundel
