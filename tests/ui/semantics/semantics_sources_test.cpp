// What the toolkit's widgets tell the semantics tree: texts and spans,
// icons, images, tooltips, buttons, ink wells, text fields, app bar titles
// and modal barriers, and their actions reaching the widgets' callbacks.
#include "ui/hosts/test_host.h"
#include "ui/material/app/material_app.h"
#include "ui/material/buttons/elevated_button.h"
#include "ui/material/buttons/text_button.h"
#include "ui/material/components/app_bar.h"
#include "ui/material/components/tooltip.h"
#include "ui/material/icon/icon.h"
#include "ui/material/ink/ink_well.h"
#include "ui/material/theme/theme.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/semantics/semantics_owner.h"
#include "ui/widgets/editing/editable_text.h"
#include "ui/widgets/images/image.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/modal_barrier.h"
#include "ui/widgets/semantics/semantics.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using material::MaterialApp;

WidgetRef text(std::string data) { return make<Text>({.data = std::move(data)}); }
WidgetRef app(WidgetRef home) { return make<MaterialApp>({.home = std::move(home)}); }
// Copies the fallback theme and sets tooltips to be left out of semantics. The tooltip case under
// this theme expects only the child's label.
material::ThemeRef themeExcludingTooltips() {
  material::ThemeData theme = material::Theme::fallback();
  theme.tooltipTheme.excludeFromSemantics = true;
  return std::make_shared<const material::ThemeData>(std::move(theme));
}

class SemanticsSources : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};
  // The handle lives as long as the fixture and keeps a semantics owner present. owner()
  // dereferences that owner without a check and relies on this.
  SemanticsHandle handle = host.view().pipelineOwner().ensureSemantics();

  SemanticsOwner& owner() { return *host.view().pipelineOwner().semanticsOwner(); }
  // The tree below the root, without ids (they depend on what came before).
  std::string tree() {
    std::string out;
    for (const SemanticsNode* child : owner().rootNode()->children()) out += child->toTreeString();
    std::string plain;
    for (size_t i = 0; i < out.size(); ++i) {
      if (out[i] == '#') {
        while (i + 1 < out.size() && std::isdigit(static_cast<unsigned char>(out[i + 1]))) ++i;
        // Only a single space after the id is skipped, so the space that separates words inside a
        // line stays.
        if (i + 1 < out.size() && out[i + 1] == ' ') ++i;
        continue;
      }
      plain += out[i];
    }
    return plain;
  }
  // Depth-first, pre-order walk from the root. The !found check keeps the first match, and nullptr
  // is returned when no node matches.
  const SemanticsNode* find(const std::function<bool(const SemanticsNode&)>& pred) {
    const SemanticsNode* found = nullptr;
    std::function<void(const SemanticsNode&)> walk = [&](const SemanticsNode& n) {
      if (!found && pred(n)) found = &n;
      for (const SemanticsNode* c : n.children()) walk(*c);
    };
    walk(*owner().rootNode());
    return found;
  }
};

TEST_F(SemanticsSources, WidgetsDescribeThemselves) {
  struct Case {
    const char* name;
    WidgetRef home;
    std::string tree;
  };
  // Both icon cases share these icon data; only the label differs, and without a label the icon
  // adds no node.
  const IconData home{.fontFamily = "Material Icons", .glyphText = "home"};
  // A span's semanticsLabel takes the place of its text, in span order: "Total " + "five dollars"
  // + " due". Under the modal barrier only the container above it is left.
  const Case cases[] = {
      {"text", text("Hello"), "\"Hello\"\n"},
      {"text with a semantics label", make<Text>({.data = "$5", .semanticsLabel = "five dollars"}),
       "\"five dollars\"\n"},
      {"spans in order, a span's label for its text",
       make<Text>({.data = "Total ",
                   .spans = {TextSpan{.text = "$5", .semanticsLabel = "five dollars"}, TextSpan{.text = " due"}}}),
       "\"Total five dollars due\"\n"},
      {"icon with a label", make<material::Icon>({.icon = home, .semanticLabel = "Home"}), "\"Home\"\n"},
      {"icon without one says nothing", make<material::Icon>({.icon = home}), ""},
      {"image with a label", make<Image>({.semanticsLabel = "Logo"}), "image \"Logo\"\n"},
      {"image excluded", make<Image>({.semanticsLabel = "Logo", .excludeFromSemantics = true}), ""},
      {"tooltip", make<material::Tooltip>({.message = "Save file", .child = text("Save")}),
       "\"Save\" tooltip=\"Save file\"\n"},
      {"tooltip excluded by the theme",
       make<material::Theme>({.data = themeExcludingTooltips(),
                              .child = make<material::Tooltip>({.message = "Save file", .child = text("Save")})}),
       "\"Save\"\n"},
      {"button", make<material::ElevatedButton>({.onPressed = [] {}, .child = text("Send")}),
       "button enabled \"Send\" [tap]\n"},
      {"button with a long press",
       make<material::TextButton>({.onPressed = [] {}, .onLongPress = [] {}, .child = text("Send")}),
       "button enabled \"Send\" [tap] [longPress]\n"},
      {"disabled button", make<material::ElevatedButton>({.child = text("Send")}), "button !enabled \"Send\"\n"},
      {"ink well", make<material::InkWell>({.onTap = [] {}, .child = text("Row")}), "\"Row\" [tap]\n"},
      {"app bar title", make<material::AppBar>({.title = text("Inbox")}), "header \"Inbox\"\n"},
      {"modal barrier hides the page under it",
       make<Stack>({.children = {text("Page"), make<ModalBarrier>({.onDismiss = [] {}}),
                                 withSemantics(text("Dialog"), {}, SemanticsScope::container)}}),
       "\"Dialog\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pumps the case's home under a MaterialApp. The extra pump lets semantics catch up before
    // tree() reads them.
    host.pumpWidget(app(c.home));
    host.pump();
    EXPECT_EQ(tree(), c.tree);
  }
}

TEST_F(SemanticsSources, SpelledOutSpansAreMarkedInTheLabel) {
  // "Code " is 5 characters long, so the spelled-out "AB12" covers label offsets 5 to 8. The range
  // is expected as {5, 9}, with the end one past the last character.
  host.pumpWidget(app(make<Text>({.data = "Code ", .spans = {TextSpan{.text = "AB12", .spellOut = true}}})));
  const SemanticsNode* node = find([](const SemanticsNode& n) { return n.label() == "Code AB12"; });
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->data().spellOut, (std::vector<SemanticsData::Range>{{5, 9}}));
}

TEST_F(SemanticsSources, TextFieldsStateTheirValueAndTakeText) {
  struct Case {
    const char* name;
    bool obscure;
    std::optional<int> maxLines;
    bool readOnly;
    std::string tree;
  };
  // The obscured field reports a masked value instead of "Ada". The read-only field offers no
  // setText.
  const Case cases[] = {
      {"plain", false, 1, false, "textField !obscured !multiline !focused !readOnly value=\"Ada\" [tap] [setText]\n"},
      {"obscured", true, 1, false,
       "textField obscured !multiline !focused !readOnly value=\"\u2022\u2022\u2022\" [tap] [setText]\n"},
      {"multiline", false, 3, false,
       "textField !obscured multiline !focused !readOnly value=\"Ada\" [tap] [setText]\n"},
      {"read-only", false, 1, true, "textField !obscured !multiline !focused readOnly value=\"Ada\" [tap]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextEditingController controller("Ada");
    // The widget keeps a pointer to the controller, which lives only inside this loop body.
    host.pumpWidget(app(make<EditableText>(
        {.controller = &controller, .maxLines = c.maxLines, .obscureText = c.obscure, .readOnly = c.readOnly})));
    EXPECT_EQ(tree(), c.tree);
    // The field is replaced before the controller goes out of scope, so the field never outlives
    // the controller it points to.
    host.pumpWidget(app(make<SizedBox>({})));
  }

  TextEditingController controller("Ada");
  host.pumpWidget(app(make<EditableText>({.controller = &controller})));
  // The field node is found again on each call rather than kept as a pointer, because the tree is
  // read again after frames.
  const auto field = [&] { return find([](const SemanticsNode& n) { return n.hasFlag(SemanticsFlag::textField); }); };
  const int id = field()->id();
  // performAction returns true when the node offers the action. setText is expected to write to
  // the controller at once, with no pump.
  EXPECT_TRUE(owner().performAction(id, SemanticsAction::setText, {.text = "Grace"}));
  EXPECT_EQ(controller.text(), QString("Grace"));
  // The tap is expected to focus the field. The node shows the focus only after the next frame.
  EXPECT_TRUE(owner().performAction(id, SemanticsAction::tap));
  host.pump();
  EXPECT_TRUE(field()->hasFlag(SemanticsFlag::focused));
  EXPECT_EQ(field()->data().value, "Grace");
  // The field goes before the controller it listens to.
  host.pumpWidget(app(make<SizedBox>({})));
}

TEST_F(SemanticsSources, ButtonActionsReachTheirCallbacks) {
  std::vector<std::string> calls;
  host.pumpWidget(
      app(make<Column>({.children = {
                            make<material::ElevatedButton>({
                                .onPressed = [&] { calls.push_back("save"); },
                                .onLongPress = [&] { calls.push_back("save held"); },
                                .child = text("Save"),
                            }),
                            make<material::InkWell>({.onTap = [&] { calls.push_back("row"); }, .child = text("Row")}),
                        }})));
  // Both nodes are found by the label that comes from their Text child.
  const SemanticsNode* save = find([](const SemanticsNode& n) { return n.label() == "Save"; });
  const SemanticsNode* row = find([](const SemanticsNode& n) { return n.label() == "Row"; });
  ASSERT_NE(save, nullptr);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(save->hasFlag(SemanticsFlag::button));
  owner().performAction(save->id(), SemanticsAction::tap);
  owner().performAction(save->id(), SemanticsAction::longPress);
  owner().performAction(row->id(), SemanticsAction::tap);
  // Each action reaches the callback of the widget behind the node, in the order the actions were
  // performed. longPress lands in onLongPress, not onPressed.
  EXPECT_EQ(calls, (std::vector<std::string>{"save", "save held", "row"}));
}

}  // namespace
}  // namespace ui
