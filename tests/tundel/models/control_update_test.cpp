// Merging updates into controls: what counts as a change, where nested maps
// and controls merge, what gets replaced, and who is notified.
#include "model_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using test::NotificationLog;
using test::RecordingSession;
using test::treeText;
using test::wire;
using test::wireMap;

using Names = std::vector<std::string>;

// The holder is Row#1; its "content" holds Text#9.
constexpr const char* kTree = R"({"_c": "Row", "_i": 1, "width": 100, "label": "a", "flag": true,
    "items": [1, 2], "style": {"color": "red", "size": 2}, "none": null,
    "content": {"_c": "Text", "_i": 9, "value": "v"}})";

// changed is the value update returns, and tree is Row#1 as text after the update.
struct UpdateCase {
  const char* name;
  const char* props;
  bool changed;
  Names notified;
  const char* tree;  // Row#1 after the update
};

class ControlUpdateTable : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(ControlUpdateTable, MergesAndNotifies) {
  const UpdateCase& c = GetParam();
  RecordingSession session;
  ControlRef row = session.build(kTree);
  NotificationLog log;
  log.watch(row);
  log.watch(session.controlsIndex().get(9));

  // The true argument lets update notify; update returns whether anything changed.
  EXPECT_EQ(row->update(wireMap(c.props), true), c.changed);
  EXPECT_EQ(log.take(), c.notified);
  EXPECT_EQ(treeText(row), c.tree);
}

// Equal scalars are no change, and 100.0 equals 100. A null for a missing key adds nothing. A list
// always counts as new even when equal. Nested plain maps merge key by key. A map with the held
// control's _i merges into that control and notifies it instead of Row#1. _i and _c are ignored. A
// map with _c replaces a plain map. The child is notified before the owner.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlUpdateTable,
    ::testing::Values(
        UpdateCase{"UnchangedScalars", R"({"width": 100, "label": "a", "flag": true, "none": null, "absent": null})",
                   false, {},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: v}}"},
        UpdateCase{"IntegerAndDoubleOfSameValue", R"({"width": 100.0})", false, {},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: v}}"},
        UpdateCase{"EqualListIsStillNew", R"({"items": [1, 2]})", true, {"Row#1"},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: v}}"},
        UpdateCase{"ChangedScalarsNotifyTheOwnerOnce", R"({"width": 120, "label": "b", "extra": 1})", true, {"Row#1"},
                   "Row#1{width: 120, label: b, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: v}, extra: 1}"},
        UpdateCase{"NestedMapMergesKeyByKey", R"({"style": {"size": 3, "weight": "bold"}})", true, {"Row#1"},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: {color: red, size: 3, weight: bold}, "
                   "none: null, content: Text#9{value: v}}"},
        UpdateCase{"MapNamingTheHeldControlMergesIntoIt", R"({"content": {"_i": 9, "value": "x"}})", true, {"Text#9"},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: x}}"},
        UpdateCase{"StructuralKeysAreIgnored", R"({"_i": 5, "_c": "Column", "content": {"_i": 9, "_c": "Image"}})",
                   false, {},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: v}}"},
        UpdateCase{"ScalarReplacedByMapAndMapByScalar", R"({"label": {"text": "t"}, "style": "none"})", true,
                   {"Row#1"},
                   "Row#1{width: 100, label: {text: t}, flag: true, items: [1, 2], style: none, none: null, "
                   "content: Text#9{value: v}}"},
        UpdateCase{"ControlMapReplacesPlainMap", R"({"style": {"_c": "Text", "_i": 11, "value": "s"}})", true,
                   {"Row#1"},
                   "Row#1{width: 100, label: a, flag: true, items: [1, 2], style: Text#11{value: s}, none: null, "
                   "content: Text#9{value: v}}"},
        UpdateCase{"ControlsInBothPlacesNotifyInOrder", R"({"content": {"_i": 9, "value": "x"}, "width": 5})", true,
                   {"Text#9", "Row#1"},
                   "Row#1{width: 5, label: a, flag: true, items: [1, 2], style: {color: red, size: 2}, none: null, "
                   "content: Text#9{value: x}}"}),
    [](const auto& info) { return std::string(info.param.name); });

// A map whose _i differs from the held control's builds a new control. The old Text#9 is released
// and leaves the index, and Row#1 is notified as the holder.
TEST(ControlUpdate, AMapWithAnotherIdReplacesTheControl) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  std::weak_ptr<Control> old = session.controlsIndex().get(9);
  NotificationLog log;
  log.watch(row);

  EXPECT_TRUE(row->update(wireMap(R"({"content": {"_c": "Text", "_i": 10, "value": "new"}})"), true));
  EXPECT_EQ(log.take(), Names{"Row#1"});
  EXPECT_TRUE(old.expired()) << "the replaced control is released";
  EXPECT_FALSE(session.controlsIndex().get(9));
  ControlRef replacement = session.controlsIndex().get(10);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->parent(), row);
  EXPECT_EQ(row->child("content"), replacement);
}

// Changing visible notifies the parent in both modes; shouldNotify only decides whether Text#9's
// own listeners hear it.
TEST(ControlUpdate, VisibleAlwaysReachesTheParent) {
  for (bool shouldNotify : {true, false}) {
    SCOPED_TRACE(shouldNotify);
    RecordingSession session;
    ControlRef row = session.build(kTree);
    ControlRef text = session.controlsIndex().get(9);
    NotificationLog log;
    log.watch(row);
    log.watch(text);
    test::DebugLines lines;

    EXPECT_TRUE(text->update(wireMap(R"({"visible": false})"), shouldNotify));
    Names expected = shouldNotify ? Names{"Text#9", "Row#1"} : Names{"Row#1"};
    EXPECT_EQ(log.take(), expected);
    EXPECT_EQ(lines.startingWith("notifyParent"), Names{"notifyParentIfPropertyChanged: Text(9).visible"});
    // child() leaves out a hidden control, so Row#1 now reports no content.
    EXPECT_FALSE(row->child("content")) << "the parent now leaves it out";
  }
}

TEST(ControlUpdate, NotifyingWithoutShouldNotifyStaysQuiet) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  NotificationLog log;
  log.watch(row);
  // The change still happens and is reported as true; only the notification is held back.
  EXPECT_TRUE(row->update(wireMap(R"({"width": 1})"), false));
  EXPECT_TRUE(log.take().empty());
}

// A Value read from the properties before an update keeps its old contents afterwards, while the
// control itself shows the merged map.
TEST(ControlUpdate, OtherHoldersKeepTheirSnapshot) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  Value styleSeenByAWidget = row->properties()["style"];
  row->update(wireMap(R"({"style": {"size": 5}})"), false);
  EXPECT_EQ(styleSeenByAWidget, wire(R"({"color": "red", "size": 2})"));
  EXPECT_EQ(row->properties()["style"], wire(R"({"color": "red", "size": 5})"));
}

TEST(ControlUpdateProperties, GoesThroughTheSessionByIdAndSendsTheSameProps) {
  RecordingSession session;
  ControlRef row = session.build(kTree);
  ControlRef text = session.controlsIndex().get(9);
  NotificationLog log;
  log.watch(text);

  // With default arguments, the value is stored and sent to the session as one update for id 9,
  // with no notification.
  text->updateProperties(wireMap(R"({"value": "typed"})"));
  EXPECT_EQ(text->getString("value"), "typed");
  EXPECT_TRUE(log.take().empty()) << "the widget already shows it";
  // With these flags the update notifies Text#9, and the update list below shows that nothing more
  // is sent.
  text->updateProperties(wireMap(R"({"value": "again"})"), true, false);
  EXPECT_EQ(log.take(), Names{"Text#9"});
  EXPECT_EQ(session.updates, (std::vector<RecordingSession::Update>{{9, "{value: typed}"}}));

  // A control that is gone is left alone and nothing is sent.
  session.updateControl(77, wireMap(R"({"value": 1})"));
  // An id that is not in the index changes nothing and sends nothing.
  EXPECT_EQ(session.updates.size(), 1u);
}

}  // namespace
}  // namespace tundel
