// Building controls from wire maps, the index they land in, their links,
// conversion back to maps, equality and the typed readers.
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace tundel {
namespace {

using test::RecordingSession;
using test::treeText;
using test::wire;
using test::wireMap;

// _c and _i become type() and id(), and every nested control is indexed. This includes controls
// inside lists and inside plain maps such as "style".
TEST(ControlFromMap, BuildsTheSubtreeAndIndexesEveryControl) {
  RecordingSession session;
  ControlRef page = session.build(R"({"_c": "Page", "_i": 1, "title": "t",
      "style": {"header": {"_c": "Text", "_i": 7, "value": "h"}, "size": 3},
      "controls": [{"_c": "Column", "_i": 3, "controls": [{"_c": "Text", "_i": 4}]}, "plain"]})");

  EXPECT_EQ(page->id(), 1);
  EXPECT_EQ(page->type(), "Page");
  EXPECT_FALSE(page->properties().contains("_i"));
  EXPECT_FALSE(page->properties().contains("_c"));
  // treeText shows controls as Type#id{...} and plain values as they are.
  EXPECT_EQ(treeText(page),
            "Page#1{title: t, style: {header: Text#7{value: h}, size: 3}, "
            "controls: [Column#3{controls: [Text#4{}]}, plain]}");

  // A control inside a plain map belongs to the control holding the map.
  ControlRef header = session.controlsIndex().get(7);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->parent(), page);
  ControlRef text = session.controlsIndex().get(4);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->parent(), session.controlsIndex().get(3));
  EXPECT_EQ(session.controlsIndex().get(3)->parent(), page);
  EXPECT_EQ(page->parent(), nullptr);
  // Four controls in the index (1, 7, 3, 4). The string "plain" and the style map are not
  // controls.
  EXPECT_EQ(session.controlsIndex().size(), 4u);
}

// Each message echoes the offending map. A missing _c and a non-string _c give different messages,
// and a missing or string-typed _i is invalid.
TEST(ControlFromMap, RejectsMapsThatAreNotControls) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"_i": 5, "value": 1})", "Missing _c field in data: {_i: 5, value: 1}"},
      {R"({"_c": 5, "_i": 5})", "Invalid _c field in data: {_c: 5, _i: 5}"},
      {R"({"_c": "Text"})", "Invalid _i field in data: {_c: Text}"},
      {R"({"_c": "Text", "_i": "5"})", "Invalid _i field in data: {_c: Text, _i: 5}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    RecordingSession session;
    try {
      session.build(c.json);
      ADD_FAILURE() << "no error";
    } catch (const ControlError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // A rejected map leaves nothing behind in the index.
    EXPECT_EQ(session.controlsIndex().size(), 0u);
  }
}

TEST(ControlFromMap, AFailingNestedControlLeavesNothingIndexed) {
  RecordingSession session;
  // Text#2 builds successfully before its sibling fails on a numeric _c.
  EXPECT_THROW(session.build(R"({"_c": "Row", "_i": 1, "controls": [{"_c": "Text", "_i": 2}, {"value": 1, "_c": 3}]})"),
               ControlError);
  EXPECT_EQ(session.controlsIndex().size(), 0u) << "the half-built subtree was released";
  EXPECT_FALSE(session.controlsIndex().get(1));
  EXPECT_FALSE(session.controlsIndex().get(2));
}

TEST(ControlFromMap, ByteArraysStayLeaves) {
  RecordingSession session;
  ValueMap map = wireMap(R"({"_c": "Image", "_i": 1})");
  // Bytes are set after wireMap, so the value is a true byte array rather than anything decoded
  // from JSON.
  map.set("src_bytes", Bytes("\x01\x02\x03", 3));
  ControlRef image = Control::fromMap(map, session);
  ASSERT_TRUE(image->properties()["src_bytes"].isBytes());
  // The byte array is kept as one leaf value, not walked as a list of items.
  EXPECT_EQ(image->properties()["src_bytes"].asBytes()->size(), 3);
}

TEST(ControlFromMap, PlainValuesWithoutControlsKeepTheirSharedPayload) {
  RecordingSession session;
  ValueMap map = wireMap(R"({"_c": "Chart", "_i": 1})");
  Value data = wire(R"({"points": [[1, 2], [3, 4]]})");
  map.set("data", data);
  ControlRef chart = Control::fromMap(map, session);
  // Equal map pointers: a value that contains no controls is stored as it stands.
  EXPECT_EQ(chart->properties()["data"].asMap(), data.asMap()) << "no copy of data without controls";
}

// A control of type "C" wraps its "_b" value, and the child readers look through it to what it
// wraps.
TEST(Component, IsTransparentToReaders) {
  RecordingSession session;
  ControlRef row = session.build(R"({"_c": "Row", "_i": 1,
      "content": {"_c": "C", "_i": 2, "_b": {"_c": "Text", "_i": 3, "value": "in"}},
      "label": {"_c": "C", "_i": 4, "_b": {"_c": "C", "_i": 5, "_b": "plain"}},
      "controls": [{"_c": "C", "_i": 6, "_b": {"_c": "Text", "_i": 7}}, {"_c": "Text", "_i": 8}]})");
  ControlRef component = session.controlsIndex().get(2);
  ControlRef text = session.controlsIndex().get(3);

  // The component reports notifyParent() as true, in line with it being skipped by the readers.
  EXPECT_TRUE(component->notifyParent());
  EXPECT_EQ(row->child("content"), text);
  EXPECT_EQ(text->parent(), row) << "the component between them is skipped";
  // Here C#4 wraps C#5, which wraps the string "plain". A chain that ends in a non-control yields
  // no child.
  EXPECT_EQ(row->child("label"), nullptr) << "a chain ending in a non-control";
  // getString unwraps C#4 to C#5 only, then prints that control's properties.
  EXPECT_EQ(row->getString("label"), "{_b: plain}") << "one level of unwrapping, then the control's text";
  // Each list item is unwrapped as well: C#6 yields Text#7, and Text#8 is kept as it is.
  auto items = row->children("controls");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->id(), 7);
  EXPECT_EQ(items[1]->id(), 8);
}

TEST(ControlToMap, DropsNullsAndTurnsControlsIntoMaps) {
  RecordingSession session;
  ControlRef window = session.build(R"({"_c": "Window", "_i": 2, "width": 800, "title": null,
      "bar": {"_c": "Bar", "_i": 3, "h": 1.5, "note": null},
      "items": [{"_c": "Item", "_i": 4, "v": 1}, {"_c": "Item", "_i": 5}],
      "mixed": ["first", {"_c": "Item", "_i": 7, "v": 2}, 3],
      "plain": [1, {"a": null}], "nested": {"k": {"_c": "Item", "_i": 6}}})");
  // toMap drops null properties of controls, converts child controls to their property maps
  // without _c and _i, and keeps nulls inside plain values.
  ValueMap map = window->toMap();
  // A plain map holding a control is copied as it stands.
  EXPECT_EQ(treeText(Value(map)),
            "{width: 800, bar: {h: 1.5}, items: [{v: 1}, {}], mixed: [first, {v: 2}, 3], plain: [1, {a: null}], "
            "nested: {k: Item#6{}}}");
  // toString prints the same text that toMap produces.
  EXPECT_EQ(window->toString().substr(0, 24), "{width: 800, bar: {h: 1.");
}

// Two sessions let equal ids be built twice without clashing in one index.
TEST(ControlEquality, ComparesIdTypeAndPropertiesDeeply) {
  RecordingSession a;
  RecordingSession b;
  const char* base = R"({"_c": "Row", "_i": 1, "controls": [{"_c": "Text", "_i": 2, "value": "x"}], "s": {"k": [1, 2]}})";
  ControlRef original = a.build(base);
  struct Case {
    const char* json;
    bool equal;
  };
  const Case cases[] = {
      {base, true},
      {R"({"_c": "Row", "_i": 9, "controls": [{"_c": "Text", "_i": 2, "value": "x"}], "s": {"k": [1, 2]}})", false},
      {R"({"_c": "Column", "_i": 1, "controls": [{"_c": "Text", "_i": 2, "value": "x"}], "s": {"k": [1, 2]}})", false},
      {R"({"_c": "Row", "_i": 1, "controls": [{"_c": "Text", "_i": 2, "value": "y"}], "s": {"k": [1, 2]}})", false},
      {R"({"_c": "Row", "_i": 1, "controls": [{"_c": "Text", "_i": 3, "value": "x"}], "s": {"k": [1, 2]}})", false},
      {R"({"_c": "Row", "_i": 1, "controls": [{"_c": "Text", "_i": 2, "value": "x"}], "s": {"k": [1, 3]}})", false},
      {R"({"_c": "Row", "_i": 1, "s": {"k": [1, 2]}, "controls": [{"_c": "Text", "_i": 2, "value": "x"}]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ControlRef other = b.build(c.json);
    // The last case differs only in key order, so property order counts for equality.
    EXPECT_EQ(*original == *other, c.equal);
    if (c.equal) {
      // Equal trees must hash equally. Unequal ones are checked statistically below.
      EXPECT_EQ(original->hash(), other->hash());
    }
  }
  std::unordered_set<size_t> hashes;
  for (const Case& c : cases) hashes.insert(std::hash<Control>()(*b.build(c.json)));
  // The seven cases hold six differing trees plus the base, so at most one hash collision is
  // tolerated.
  EXPECT_GE(hashes.size(), 6u) << "different trees rarely share a hash";
}

// Numbers are widened or printed as the reader asks. Null and missing keys give the default, and
// components are unwrapped to their _b value.
TEST(ControlGet, ReadsTypedValues) {
  RecordingSession session;
  ControlRef c = session.build(R"({"_c": "X", "_i": 1, "width": 100, "ratio": 0.5, "value": 5, "flag": true,
      "name": "n", "none": null, "list": [1, "a"], "size": 2.5,
      "wrapped": {"_c": "C", "_i": 2, "_b": 42}, "empty": {"_c": "C", "_i": 3, "_b": null}})");
  EXPECT_EQ(c->get<double>("width"), 100.0);
  EXPECT_EQ(c->getDouble("ratio"), 0.5);
  // get<std::string> on a number returns its text rather than throwing.
  EXPECT_EQ(c->get<std::string>("value"), "5");
  EXPECT_EQ(c->getString("size"), "2.5");
  EXPECT_EQ(c->getString("flag"), "true");
  EXPECT_EQ(c->getString("list"), "[1, a]");
  EXPECT_EQ(c->getBool("flag"), true);
  EXPECT_EQ(c->getInt("value"), 5);
  EXPECT_EQ(c->getString("name"), "n");
  EXPECT_EQ(c->getInt("none", 9), 9);
  EXPECT_EQ(c->getInt("missing", 7), 7);
  EXPECT_EQ(c->getInt("wrapped"), 42);
  // A component wrapping null counts as absent, so the default 3 is returned.
  EXPECT_EQ(c->getInt("empty", 3), 3);
  EXPECT_EQ(c->get<Value>("list"), wire(R"([1, "a"])"));
}

// The bool, int and double readers refuse values of another kind instead of converting them.
TEST(ControlGet, AValueOfAnotherKindIsATypeError) {
  RecordingSession session;
  ControlRef c = session.build(R"({"_c": "X", "_i": 1, "width": 1.5, "flag": "yes", "n": true})");
  EXPECT_THROW(c->getInt("width"), ControlTypeError);
  EXPECT_THROW(c->getBool("flag"), ControlTypeError);
  EXPECT_THROW(c->getDouble("n"), ControlTypeError);
  try {
    c->getBool("flag");
  } catch (const ControlTypeError& e) {
    // The message format is Type(id).key, then the expected kind, then the actual kind and value.
    EXPECT_EQ(std::string(e.what()), "X(1).flag: expected bool, got String yes");
  }
}

// children() keeps only controls: non-control items are dropped, and invisible controls are
// dropped unless the second argument is false.
TEST(ControlChildren, SingleNullAndInvisibleItems) {
  RecordingSession session;
  ControlRef c = session.build(R"({"_c": "Row", "_i": 1, "one": {"_c": "Text", "_i": 2},
      "none": null, "mixed": [{"_c": "Text", "_i": 3, "visible": false}, 5, {"_c": "Text", "_i": 4}],
      "hidden": {"_c": "Text", "_i": 5, "visible": false}})");
  auto ids = [](const std::vector<ControlRef>& list) {
    std::vector<int64_t> out;
    for (const auto& item : list) out.push_back(item->id());
    return out;
  };
  EXPECT_EQ(ids(c->children("one")), (std::vector<int64_t>{2}));
  EXPECT_TRUE(c->children("none").empty());
  EXPECT_TRUE(c->children("missing").empty());
  // 5 is dropped as a non-control and Text#3 is dropped as invisible.
  EXPECT_EQ(ids(c->children("mixed")), (std::vector<int64_t>{4}));
  EXPECT_EQ(ids(c->children("mixed", false)), (std::vector<int64_t>{3, 4}));
  EXPECT_EQ(c->child("hidden"), nullptr);
  EXPECT_EQ(c->child("hidden", false)->id(), 5);
  EXPECT_EQ(c->child("none"), nullptr);
}

// disabled is true if the control or any ancestor sets it. adaptive comes from the nearest
// explicit setting.
TEST(ControlInheritance, DisabledAndAdaptiveComeFromAncestors) {
  RecordingSession session;
  ControlRef root = session.build(R"({"_c": "Page", "_i": 1, "adaptive": true, "content":
      {"_c": "Column", "_i": 2, "disabled": true, "controls": [
        {"_c": "C", "_i": 3, "_b": {"_c": "Row", "_i": 4, "controls": [
          {"_c": "Text", "_i": 5, "disabled": false, "adaptive": false}]}}]}})");
  struct Case {
    int64_t id;
    bool disabled;
    std::optional<bool> adaptive;
  };
  // Text#5 stays disabled despite its own false, yet its own adaptive false wins. The component
  // C#3 is not checked.
  const Case cases[] = {{1, false, true}, {2, true, true}, {4, true, true}, {5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ControlRef control = session.controlsIndex().get(c.id);
    EXPECT_EQ(control->disabled(), c.disabled);
    EXPECT_EQ(control->adaptive(), c.adaptive);
  }
  ControlRef plain = session.build(R"({"_c": "Text", "_i": 9})");
  // With no adaptive set on the control or any ancestor, the result is nullopt, not false.
  EXPECT_EQ(plain->adaptive(), std::nullopt);
}

// A control holds neither its parent nor its session alive; both may be destroyed first.
TEST(ControlLinks, ParentAndSessionMayGoFirst) {
  ControlRef orphan;
  {
    RecordingSession session;
    ControlRef root = session.build(R"({"_c": "Row", "_i": 1, "controls": [{"_c": "Text", "_i": 2}]})");
    orphan = session.controlsIndex().get(2);
    // Releasing the root removes Row#1 from the index, while Text#2 stays indexed because orphan
    // still holds it.
    root.reset();
    EXPECT_EQ(orphan->parent(), nullptr) << "the parent was released";
    EXPECT_FALSE(session.controlsIndex().get(1));
    EXPECT_EQ(session.controlsIndex().get(2), orphan);
    EXPECT_EQ(orphan->backendIfAlive(), &session);
  }
  EXPECT_EQ(orphan->backendIfAlive(), nullptr);
  // Once the session is gone, backend() throws, whereas backendIfAlive() returns null.
  EXPECT_THROW(orphan->backend(), ControlError);
  // What a lingering widget still sends is dropped, not thrown.
  orphan->triggerEventWithoutSubscribers("x");
  // The update is dropped: the value stays missing, so the default -1 is read.
  orphan->updateProperties(wireMap(R"({"value": 1})"));
  EXPECT_EQ(orphan->getInt("value", -1), -1);
  orphan->notify();  // no parent, no listeners: nothing to reach
}

// Subscriptions are read where a thrown error would end the process (Qt
// handlers): any value but true is no subscription, and nothing throws.
TEST(ControlReaders, ASubscriptionOfTheWrongKindIsNoSubscription) {
  RecordingSession session;
  // Covers strings, numbers, lists, maps, false and null; only a JSON true counts as a
  // subscription.
  for (const char* odd : {R"("true")", "1", "0", "[true]", R"({"a": 1})", "2.5", "false", "null"}) {
    ControlRef c = session.build(std::string(R"({"_c": "Button", "_i": 1, "on_click": )") + odd + "}");
    bool subscribed = true;
    // subscribed starts as true, so a reader that returned nothing would fail the next check.
    EXPECT_NO_THROW(subscribed = c->hasEventHandler("click")) << odd;
    EXPECT_FALSE(subscribed) << odd;
  }
}

TEST(ControlReaders, InternalsAndEventHandlers) {
  RecordingSession session;
  ControlRef c = session.build(R"({"_c": "Button", "_i": 1, "on_click": true, "on_hover": false,
      "_internals": {"skip_properties": ["width"]}})");
  EXPECT_TRUE(c->hasEventHandler("click"));
  // Both the bare event name and its on_ form find the same handler.
  EXPECT_TRUE(c->hasEventHandler("on_click"));
  EXPECT_FALSE(c->hasEventHandler("hover"));
  // A handler set to false and one never set both count as absent.
  EXPECT_FALSE(c->hasEventHandler("focus"));
  ASSERT_TRUE(c->internals());
  EXPECT_EQ((*c->internals())["skip_properties"], wire(R"(["width"])"));
  // A control without _internals reports null.
  EXPECT_EQ(session.build(R"({"_c": "Text", "_i": 2})")->internals(), nullptr);
}

}  // namespace
}  // namespace tundel
