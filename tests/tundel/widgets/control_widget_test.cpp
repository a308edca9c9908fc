// The widget factory: lookup through the extensions, the error box, keys,
// rebuilds on notify, and failures kept to the failing control.
#include "control_harness.h"

#include "tundel/extensions/tundel_core_extension.h"
#include "tundel/utils/decode_error.h"
#include "tundel/utils/icons.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/control_widget.h"
#include "tundel/widgets/error_control.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

#include <map>

namespace tundel::test {
namespace {

using Strings = std::vector<std::string>;

// Answers the types it is given with a text naming itself; throws for "Bad".
class NamingExtension final : public TundelExtension {
 public:
  // name_ is both this extension's name and the prefix of every text it builds.
  NamingExtension(std::string name, Strings types) : name_(std::move(name)), types_(std::move(types)) {}
  std::string name() const override { return name_; }
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const ControlRef& control) override {
    // The throw comes before the type check, so "Bad" fails even in an extension that lists no
    // types.
    if (control->type() == "Bad") throw DecodeError("bad value for \"x\"");
    // Returns nullptr for types it does not list, so the type goes on to the extensions after it.
    if (std::find(types_.begin(), types_.end(), control->type()) == types_.end()) return nullptr;
    return ui::make<ui::Text>({.data = name_ + " " + control->type(), .key = key});
  }
  std::optional<ui::IconData> createIconData(int64_t code) override {
    // Only codes whose bits above the low 16 equal 9 are answered. For example, 9 << 16 | 5 gives
    // "own5", while 3 << 16 | 5 gives nullopt.
    if (code >> 16 != 9) return std::nullopt;
    return ui::IconData{"Own Icons", name_ + std::to_string(code & 0xFFFF)};
  }

 private:
  std::string name_;
  Strings types_;
};

TEST(ControlWidget, UnknownTypesShowTheErrorBoxAndBuiltInTypesTheirPlaceholder) {
  ControlHarness h;
  // No extension knows "Sparkle", so it gets the error box. "ListTile" and "Checkbox" are built-in
  // types that still show their placeholder.
  h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Sparkle", "_i": 2}, {"_c": "ListTile", "_i": 3}, {"_c": "Checkbox", "_i": 4}]})");
  EXPECT_EQ(h.errorBoxes(), Strings{"Unknown control: Sparkle"});
  EXPECT_EQ(h.unavailableBoxes(), (Strings{"ListTile (not available yet)", "Checkbox (not available yet)"}));
  EXPECT_TRUE(h.session.events.empty()) << "nothing goes to the backend";
}

TEST(ControlWidget, EveryBuiltInTypeHasAWidgetOrItsPlaceholder) {
  // Types that cannot show without a property say so in their box.
  const std::map<std::string_view, std::string> required = {
      {"Image", "Image must have \"src\" specified."},
      {"IconButton", "IconButton must have either icon or a visible content specified."},
      {"FilledIconButton", "IconButton must have either icon or a visible content specified."},
      {"FilledTonalIconButton", "IconButton must have either icon or a visible content specified."},
      {"OutlinedIconButton", "IconButton must have either icon or a visible content specified."},
      {"FloatingActionButton",
       "FloatingActionButton has nothing to display. Provide at minimum one of these: icon, content"},
      {"Chip", "Chip.label must be provided and visible"},
      {"SegmentedButton", "SegmentedButton.segments must be contain at least one visible segment"},
      {"CupertinoSegmentedButton", "CupertinoSegmentedButton must have at minimum two visible controls"},
      {"CupertinoSlidingSegmentedButton", "CupertinoSlidingSegmentedButton must have at minimum two visible controls"},
      {"GestureDetector", "GestureDetector should have at least one event handler defined"},
      {"Draggable", "Draggable.content must be visible"},
      {"DragTarget", "DragTarget.content must be visible"},
      {"Dismissible", "Dismissible.content must be visible"},
      {"KeyboardListener", "KeyboardListener control has no content."},
      {"WindowDragArea", "WindowDragArea.content must be provided and visible"},
      {"Pagelet", "Pagelet.content must be provided and visible"},
  };
  // A fresh harness for each type keeps one type's boxes out of the next type's count.
  for (std::string_view type : TundelCoreExtension::widgetTypes()) {
    ControlHarness h;
    // Only type and id are set, so any property a type requires is missing.
    h.show(R"({"_c": ")" + std::string(type) + R"(", "_i": 1})");
    if (const auto it = required.find(type); it != required.end())
      EXPECT_EQ(h.errorBoxes(), std::vector<std::string>{it->second}) << type;
    else
      EXPECT_TRUE(h.errorBoxes().empty()) << type;
  }
}

TEST(ControlWidget, ApplicationExtensionsComeFirstInTheirOrder) {
  // Both extensions answer "Text", and the earlier one wins. Only the second extension answers
  // "Row".
  ControlHarness h({std::make_shared<NamingExtension>("first", Strings{"Text"}),
                    std::make_shared<NamingExtension>("second", Strings{"Text", "Row"})});
  h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Text", "_i": 2}, {"_c": "Row", "_i": 3}, {"_c": "ListView", "_i": 4}]})");
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("first Text")));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("second Row")));
  // "ListView" passes the two app extensions and the test layouts, and ends at core's placeholder.
  EXPECT_EQ(h.unavailableBoxes(), Strings{"ListView (not available yet)"});
  // The core extension is last in the session's list.
  ASSERT_EQ(h.backend->extensions().size(), 4u);
  EXPECT_EQ(h.backend->extensions().back()->name(), "core");
}

TEST(ControlWidget, AFailingBuildShowsInPlaceOfThatControlOnly) {
  ControlHarness h({std::make_shared<NamingExtension>("app", Strings{})});
  // Id 3 throws in the extension. Ids 4 and 5 are Probes whose "key" and "transform" cannot be
  // read. Each failure shows in its own place, and "before" and "after" still appear.
  h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Probe", "_i": 2, "text": "before"}, {"_c": "Bad", "_i": 3},
      {"_c": "Probe", "_i": 4, "text": "wrong key", "key": {"_type": "magic", "value": 1}},
      {"_c": "Probe", "_i": 5, "text": "bad rotation", "transform": {"matrix": 3}},
      {"_c": "Probe", "_i": 6, "text": "after"}]})");
  EXPECT_EQ(h.errorBoxes(), (Strings{"Error displaying Bad | bad value for \"x\"",
                                     "Error displaying Probe | Unknown key type: magic",
                                     "Error displaying Probe | matrix must be a map"}));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("before")));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("after")));
}

TEST(ControlWidget, APatchRebuildsOnlyThePatchedControlsWidget) {
  ControlHarness h;
  ControlRef root = h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Probe", "_i": 2, "text": "a"}, {"_c": "Probe", "_i": 3, "text": "b"},
      {"_c": "Probe", "_i": 4, "text": "c"}]})");
  // The first show builds each probe once.
  EXPECT_EQ(h.layouts->builds, (std::map<int64_t, int>{{2, 1}, {3, 1}, {4, 1}}));

  // The patch is applied to control 3 alone, so only its count rises.
  h.control(3)->applyPatch(wire(R"([[0], [0, 0, "text", "b2"]])"));
  h.host.pump();
  EXPECT_EQ(h.layouts->builds, (std::map<int64_t, int>{{2, 1}, {3, 2}, {4, 1}}));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("b2")));

  // A patch of the column builds the column and its new child; the
  // children it had keep what they built.
  root->applyPatch(wire(R"([[0, {"controls": [1]}], [1, 1, 0, {"_c": "Probe", "_i": 5, "text": "new"}]])"));
  h.host.pump();
  EXPECT_EQ(h.layouts->builds, (std::map<int64_t, int>{{2, 1}, {3, 2}, {4, 1}, {5, 1}}));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("new")));
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("b2")));
  // The new first child is a Probe with the default height of 10, which is why probe 2's top is
  // 10.
  EXPECT_EQ(h.boundsOf(2).top, 10) << "moved down by the new first child";
}

TEST(ControlWidget, SkippingTheNotifierIgnoresTheControlsOwnNotifications) {
  ControlHarness h;
  // With skip_inherited_notifier set, the control's own update neither rebuilds it nor changes its
  // text.
  ControlRef probe = h.show(R"({"_c": "Probe", "_i": 1, "text": "a",
      "_internals": {"skip_inherited_notifier": true}})");
  probe->update(wireMap(R"({"text": "b"})"), true);
  h.host.pump();
  EXPECT_EQ(h.layouts->builds[1], 1);
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("a")));
}

TEST(ControlWidget, AControlShownInPlaceOfAnotherIsTheOneItRebuildsFor) {
  ControlHarness h;
  ControlRef first = h.show(R"({"_c": "Probe", "_i": 1, "text": "a"})");
  // The second show replaces the harness's root, so updates to the first control no longer rebuild
  // anything.
  ControlRef second = h.show(R"({"_c": "Probe", "_i": 2, "text": "b"})");
  first->update(wireMap(R"({"text": "a2"})"), true);
  h.host.pump();
  EXPECT_EQ(h.layouts->builds, (std::map<int64_t, int>{{1, 1}, {2, 1}})) << "the first is no longer shown";
  second->update(wireMap(R"({"text": "b2"})"), true);
  h.host.pump();
  EXPECT_EQ(h.layouts->builds[2], 2);
  EXPECT_TRUE(h.host.exists(ui::Finder::byText("b2")));
}

TEST(ControlWidget, KeysFollowTheKeyProperty) {
  ControlHarness h;
  // The four probes use a string key, an integer key, a typed value key and a typed scroll key.
  h.show(R"({"_c": "TestColumn", "_i": 1, "controls": [
      {"_c": "Probe", "_i": 2, "key": "first"}, {"_c": "Probe", "_i": 3, "key": 7},
      {"_c": "Probe", "_i": 4, "key": {"_type": "value", "value": 2.5}},
      {"_c": "Probe", "_i": 5, "key": {"_type": "scroll", "value": "target"}}]})");
  EXPECT_TRUE(h.host.exists(ui::Finder::byKey(ui::ValueKey("first"))));
  EXPECT_TRUE(h.host.exists(ui::Finder::byKey(ui::ValueKey(int64_t(7)))));
  // The integer key stays an integer and is not turned into the text "7".
  EXPECT_FALSE(h.host.exists(ui::Finder::byKey(ui::ValueKey("7"))));
  EXPECT_TRUE(h.host.exists(ui::Finder::byKey(ui::ValueKey(2.5))));

  // A scroll key is a global key the session keeps under its text form, the
  // same one on every rebuild.
  ASSERT_TRUE(h.backend->scrollKeys().contains("target"));
  const ui::GlobalKey key = ui::GlobalKey::fromKey(h.backend->scrollKeys().at("target"));
  ASSERT_TRUE(key.currentElement());
  // The width change rebuilds probe 5. Its width of 20 shows the rebuild was applied, and the same
  // global key stays mounted.
  h.control(5)->update(wireMap(R"({"w": 20})"), true);
  h.host.pump();
  EXPECT_EQ(h.backend->scrollKeys().size(), 1u);
  EXPECT_TRUE(key.currentElement()) << "the keyed widget was not remounted under a new key";
  EXPECT_EQ(h.boundsOf(5).width(), 20);
}

TEST(ControlWidget, IconCodesResolveThroughTheExtensionsInOrder) {
  ControlHarness h({std::make_shared<NamingExtension>("own", Strings{})});
  const IconResolver resolve = h.backend->iconResolver();
  // The "own" extension declines these codes, so they fall through to core's icon data.
  EXPECT_EQ(resolve(iconCode(IconSet::material, 5)), iconDataForCode(iconCode(IconSet::material, 5)));
  EXPECT_EQ(resolve(iconCode(IconSet::ios, 5)), iconDataForCode(iconCode(IconSet::ios, 5)));
  // No extension answers a code whose high bits are 3.
  EXPECT_EQ(resolve(3 << 16 | 5), std::nullopt);
  EXPECT_EQ(resolve(9 << 16 | 5), (ui::IconData{"Own Icons", "own5"}));
}

// The child helpers, each over a control holding the values under test.
TEST(ControlChildren, TextOrIconOrControl) {
  ControlHarness h;
  // "X" has no widget. It is only built in the session so the helpers can read its properties.
  ControlRef c = h.session.build(R"({"_c": "X", "_i": 1, "label": "Hi", "number": 3,
      "content": {"_c": "Probe", "_i": 2}, "icon": 65541, "hidden": {"_c": "Probe", "_i": 3, "visible": false}})");

  EXPECT_EQ(std::dynamic_pointer_cast<const ui::Text>(buildTextOrWidget(*c, "label"))->props.data, "Hi");
  EXPECT_TRUE(std::dynamic_pointer_cast<const ControlWidget>(buildTextOrWidget(*c, "content")));
  // A number is neither text nor a control, so the result is nullptr. With required set, the given
  // errorWidget comes back as the very same object.
  EXPECT_EQ(buildTextOrWidget(*c, "number"), nullptr);
  const ui::WidgetRef error = ui::make<ui::SizedBox>({});
  EXPECT_EQ(buildTextOrWidget(*c, "number", {.required = true, .errorWidget = error}), error);
  // An invisible control gives nullptr.
  EXPECT_EQ(buildWidget(*c, "hidden"), nullptr);

  // Showing the control provides a BuildContext, which buildIconOrWidget needs.
  h.show(c);
  ui::BuildContext& context = h.host.find(ui::Finder::byType<ControlWidget>());
  const auto icon = std::dynamic_pointer_cast<const ui::Text>(buildIconOrWidget(context, *c, "icon"));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->props.data, iconDataForCode(65541)->glyphText);
  EXPECT_EQ(buildIconOrWidget(context, *c, "label"), nullptr);
  const auto missing =
      std::dynamic_pointer_cast<const ErrorControl>(buildIconOrWidget(context, *c, "label", {.required = true}));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->props.message, "Error displaying X");
  EXPECT_EQ(missing->props.details, "label must be specified");

  // Children in a list are keyed by id and no longer notify their parent.
  ControlRef list = h.session.build(R"({"_c": "X", "_i": 10, "controls": [{"_c": "Probe", "_i": 11},
      {"_c": "Probe", "_i": 12, "visible": false}, {"_c": "Probe", "_i": 13}]})");
  // The flag is set first, so the check below shows that buildWidgets clears it.
  h.control(11)->setNotifyParent(true);
  const ui::WidgetList children = buildWidgets(*list, "controls");
  // The invisible control 12 is left out, so three entries give two widgets.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]->key(), ui::ValueKey(int64_t(11)));
  EXPECT_EQ(children[1]->key(), ui::ValueKey(int64_t(13)));
  EXPECT_FALSE(h.control(11)->notifyParent());
}

}  // namespace
}  // namespace tundel::test
