// The boot screen: its look from the options, the loading and error views
// it switches between with the boot status, and "Copy".
#include "tundel/widgets/tundel_boot_screen.h"

#include "tundel/widgets/boot_error_view.h"
#include "tundel/widgets/boot_screen_look.h"
#include "ui/hosts/test_host.h"
#include "ui/material/buttons/text_button.h"
#include "ui/material/components/circular_progress_indicator.h"
#include "ui/material/components/scaffold.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/icon/icon.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/text/selectable_text.h"

#include "../backend/backend_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using backend_test::fromJson;

// The parsed value is dereferenced as a map without a check, so every JSON text passed here must
// be an object.
ValueMap options(const char* json) { return *fromJson(json).asMap(); }

// The default material theme's colours of each brightness.
struct ThemeColors {
  uint32_t background;
  uint32_t text;
};
// The surface colour serves as the background and onSurface as the text colour.
ThemeColors themeColors(bool dark) {
  const ui::material::ThemeData theme = dark ? ui::material::ThemeData::dark() : ui::material::ThemeData::light();
  return {theme.colorScheme.surface.value(), theme.colorScheme.onSurface.value()};
}

TEST(BootScreenLook, FollowsTheOptionsForTheBrightnessInUse) {
  // Colours left out (none) are the default theme's of the brightness.
  struct Case {
    const char* name;
    const char* options;
    ui::Brightness platform;
    bool dark;
    std::optional<uint32_t> background;
    std::optional<uint32_t> text;
  };
  // In each case the platform brightness is what the screen reports, dark is the expected outcome,
  // and an empty colour means that brightness's theme default.
  const Case cases[] = {
      {"no options, light platform", "{}", ui::Brightness::light, false, {}, {}},
      {"no options, dark platform", "{}", ui::Brightness::dark, true, {}, {}},
      {"theme mode in any case", R"({"theme_mode": "DARK"})", ui::Brightness::light, true, {}, {}},
      {"light beats a dark platform", R"({"theme_mode": "Light"})", ui::Brightness::dark, false, {}, {}},
      {"unknown mode follows the platform", R"({"theme_mode": "dim"})", ui::Brightness::dark, true, {}, {}},
      {"colours per brightness", R"({"bgcolor_light": "#102030", "bgcolor_dark": "#405060", "text_color_light": "red"})",
       ui::Brightness::light, false, 0xFF102030, 0xFFF44336},
      {"the other brightness's colour is not used", R"({"bgcolor_dark": "#405060"})", ui::Brightness::light, false, {},
       {}},
      {"unreadable colour keeps the default", R"({"bgcolor_light": "not a colour", "text_color_light": 5})",
       ui::Brightness::light, false, {}, {}},
  };
  // If the two defaults were equal, a case that picked the wrong brightness could still pass.
  ASSERT_NE(themeColors(false).background, themeColors(true).background) << "the two defaults must be told apart";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BootScreenLook look = bootScreenLook(options(c.options), c.platform);
    EXPECT_EQ(look.dark, c.dark);
    EXPECT_EQ(look.theme->colorScheme.brightness, c.dark ? ui::Brightness::dark : ui::Brightness::light);
    // The fallback is the default of the expected brightness, not of the platform.
    EXPECT_EQ(look.background.value(), c.background.value_or(themeColors(c.dark).background));
    EXPECT_EQ(look.textColor.value(), c.text.value_or(themeColors(c.dark).text));
  }
  const BootScreenLook look = bootScreenLook(
      options(R"({"spinner_size": "24", "prepare_message": "Preparing", "startup_message": 7})"), ui::Brightness::light);
  // The text "24" is read as the number 24.
  EXPECT_EQ(look.spinnerSize, 24) << "integers are read leniently";
  EXPECT_EQ(look.message(BootStage::preparing), "Preparing");
  // A non-text message such as 7 reads as the empty string.
  EXPECT_EQ(look.message(BootStage::startingUp), "") << "a message must be a text";
}

class BootScreen : public ::testing::Test {
 protected:
  // Each call pumps a new screen. status is a member, so a later setValue drives the screen
  // already shown.
  void show(const char* optionsJson) {
    host.pumpWidget(ui::make<ui::Directionality>({
        .child = ui::make<TundelBootScreen>({.options = options(optionsJson), .bootStatus = &status}),
    }));
  }
  bool showsText(const std::string& text) const { return host.exists(ui::Finder::byText(text)); }
  // Reads only the first SelectableText found, and returns nullopt when there is none.
  std::optional<std::string> selectableText() const {
    auto found = host.findAll(ui::Finder::byType<ui::SelectableText>());
    if (found.empty()) return std::nullopt;
    return static_cast<const ui::SelectableText&>(found.front()->widget()).props.data;
  }

  // The default status shows the startup message, as the loading test sees "Starting" before any
  // setValue.
  BootStatusNotifier status{BootStatus{}};
  ui::TestHost host;
};

TEST_F(BootScreen, EmptyOptionsShowNothingButTheBackground) {
  show("{}");
  EXPECT_FALSE(host.exists(ui::Finder::byType<ui::material::CircularProgressIndicator>()));
  EXPECT_FALSE(host.exists(ui::Finder::byType<ui::Text>()));
  const QImage frame = host.render(Qt::black);
  // With no spinner and no text, the pixel in the middle is the light default background.
  EXPECT_EQ(host.pixelAt({400, 300}, frame).rgba(), themeColors(false).background);
}

TEST_F(BootScreen, LoadingShowsTheSpinnerAndTheStagesMessage) {
  show(R"({"spinner_size": 30, "prepare_message": "Preparing", "startup_message": "Starting"})");
  const auto spinner = ui::Finder::byType<ui::material::CircularProgressIndicator>();
  ASSERT_TRUE(host.exists(spinner));
  // spinner_size sets both sides of the indicator, here 30 x 30.
  EXPECT_EQ(host.globalRect(spinner).size(), (ui::Size{30, 30}));
  EXPECT_TRUE(showsText("Starting"));
  // A status without a message keeps the loading view and switches the text to this stage's
  // message.
  status.setValue({BootStage::preparing, std::nullopt, false});
  host.pump();
  EXPECT_TRUE(showsText("Preparing"));
  EXPECT_FALSE(showsText("Starting"));
}

TEST_F(BootScreen, AMessageIsAnErrorEvenWhenEmpty) {
  struct Case {
    BootStage stage;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {BootStage::preparing, "Cannot create the data directory", TundelBootScreen::kPreparingTitle},
      {BootStage::startingUp, "Traceback ...", TundelBootScreen::kRunningTitle},
      {BootStage::startingUp, "", TundelBootScreen::kRunningTitle},
  };
  show(R"({"startup_message": "Starting"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    status.setValue({c.stage, std::string(c.message), false});
    host.pump();
    EXPECT_TRUE(showsText(c.title));
    EXPECT_EQ(selectableText(), c.message);
    EXPECT_FALSE(showsText("Starting"));
  }
}

TEST_F(BootScreen, TheErrorViewIsMadeOfMaterialComponents) {
  show("{}");
  status.setValue({BootStage::startingUp, std::string("Traceback ..."), false});
  host.pump();
  EXPECT_TRUE(host.exists(ui::Finder::byType<ui::material::Scaffold>()));
  EXPECT_TRUE(host.exists(ui::Finder::byType<ui::material::TextButton>()));
  std::vector<std::string> icons;
  for (ui::Element* found : host.findAll(ui::Finder::byType<ui::material::Icon>()))
    icons.push_back(static_cast<const ui::material::Icon&>(found->widget()).props.icon->glyphText);
  // The icons are listed in the order they were found: the error icon first, then the copy icon.
  EXPECT_EQ(icons, (std::vector<std::string>{"error_outline", "content_copy"}));
}

TEST_F(BootScreen, CopyPutsTheWholeMessageOnTheClipboardAndSaysSoForFourSeconds) {
  std::vector<std::string> copied;
  // The error view is built directly, and its copy callback records the text instead of touching
  // the system clipboard.
  const BootScreenLook look = bootScreenLook({}, ui::Brightness::light);
  host.pumpWidget(ui::make<ui::Directionality>({
      .child = ui::make<ui::material::Theme>({
          .data = look.theme,
          .child = ui::make<ui::material::ScaffoldMessenger>({
              .child = ui::make<ui::material::Scaffold>({.body = ui::make<BootErrorView>({
                                                             .title = "Error running app",
                                                             .message = "line 1\nline 2",
                                                             .look = look,
                                                             .copyToClipboard =
                                                                 [&](const std::string& text) {
                                                                   copied.push_back(text);
                                                                 },
                                                         })}),
          }),
      }),
  }));
  EXPECT_FALSE(showsText(BootErrorView::kCopiedNotice));
  host.tap(ui::Finder::byText(BootErrorView::kCopyLabel));
  host.pump();
  // The whole message, newline included, arrives in a single call.
  EXPECT_EQ(copied, std::vector<std::string>{"line 1\nline 2"});
  // Settling lets the notice come in before its time is checked.
  host.pumpAndSettle();
  EXPECT_TRUE(showsText(BootErrorView::kCopiedNotice));
  // The notice is still up at 3900 ms. The next 200 ms take it past four seconds, and settling
  // then lets it leave.
  host.pump(std::chrono::milliseconds(3900));
  EXPECT_TRUE(showsText(BootErrorView::kCopiedNotice));
  host.pump(std::chrono::milliseconds(200));
  host.pumpAndSettle();
  EXPECT_FALSE(showsText(BootErrorView::kCopiedNotice));
}

}  // namespace
}  // namespace tundel
