// The boot screen: its look from the options, the loading and error views
// it switches between with the boot status, and "Copy".
#include "tundel/widgets/tundel_boot_screen.h"

#include "tundel/widgets/boot_error_view.h"
#include "tundel/widgets/boot_screen_look.h"
#include "tundel/widgets/boot_spinner.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/text/selectable_text.h"

#include "../backend/backend_test_support.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

using backend_test::fromJson;

ValueMap options(const char* json) { return *fromJson(json).asMap(); }

TEST(BootScreenLook, FollowsTheOptionsForTheBrightnessInUse) {
  struct Case {
    const char* name;
    const char* options;
    ui::Brightness platform;
    bool dark;
    uint32_t background;
    uint32_t text;
  };
  const Case cases[] = {
      {"no options, light platform", "{}", ui::Brightness::light, false, 0xFFFFFBFE, 0xFF1C1B1F},
      {"no options, dark platform", "{}", ui::Brightness::dark, true, 0xFF1C1B1F, 0xFFE6E1E5},
      {"theme mode in any case", R"({"theme_mode": "DARK"})", ui::Brightness::light, true, 0xFF1C1B1F, 0xFFE6E1E5},
      {"light beats a dark platform", R"({"theme_mode": "Light"})", ui::Brightness::dark, false, 0xFFFFFBFE,
       0xFF1C1B1F},
      {"unknown mode follows the platform", R"({"theme_mode": "dim"})", ui::Brightness::dark, true, 0xFF1C1B1F,
       0xFFE6E1E5},
      {"colours per brightness", R"({"bgcolor_light": "#102030", "bgcolor_dark": "#405060", "text_color_light": "red"})",
       ui::Brightness::light, false, 0xFF102030, 0xFFF44336},
      {"the other brightness's colour is not used", R"({"bgcolor_dark": "#405060"})", ui::Brightness::light, false,
       0xFFFFFBFE, 0xFF1C1B1F},
      {"unreadable colour keeps the default", R"({"bgcolor_light": "not a colour", "text_color_light": 5})",
       ui::Brightness::light, false, 0xFFFFFBFE, 0xFF1C1B1F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BootScreenLook look = bootScreenLook(options(c.options), c.platform);
    EXPECT_EQ(look.dark, c.dark);
    EXPECT_EQ(look.background.value(), c.background);
    EXPECT_EQ(look.textColor.value(), c.text);
  }
  const BootScreenLook look = bootScreenLook(
      options(R"({"spinner_size": "24", "prepare_message": "Preparing", "startup_message": 7})"), ui::Brightness::light);
  EXPECT_EQ(look.spinnerSize, 24) << "integers are read leniently";
  EXPECT_EQ(look.message(BootStage::preparing), "Preparing");
  EXPECT_EQ(look.message(BootStage::startingUp), "") << "a message must be a text";
}

class BootScreen : public ::testing::Test {
 protected:
  void show(const char* optionsJson) {
    host.pumpWidget(ui::make<ui::Directionality>({
        .child = ui::make<TundelBootScreen>({.options = options(optionsJson), .bootStatus = &status}),
    }));
  }
  bool showsText(const std::string& text) const { return host.exists(ui::Finder::byText(text)); }
  std::optional<std::string> selectableText() const {
    auto found = host.findAll(ui::Finder::byType<ui::SelectableText>());
    if (found.empty()) return std::nullopt;
    return static_cast<const ui::SelectableText&>(found.front()->widget()).props.data;
  }

  BootStatusNotifier status{BootStatus{}};
  ui::TestHost host;
};

TEST_F(BootScreen, EmptyOptionsShowNothingButTheBackground) {
  show("{}");
  EXPECT_FALSE(host.exists(ui::Finder::byType<BootSpinner>()));
  EXPECT_FALSE(host.exists(ui::Finder::byType<ui::Text>()));
  const QImage frame = host.render();
  EXPECT_EQ(host.pixelAt({400, 300}, frame), QColor(0xFF, 0xFB, 0xFE));
}

TEST_F(BootScreen, LoadingShowsTheSpinnerAndTheStagesMessage) {
  show(R"({"spinner_size": 30, "prepare_message": "Preparing", "startup_message": "Starting"})");
  EXPECT_TRUE(host.exists(ui::Finder::byType<BootSpinner>()));
  EXPECT_EQ(host.globalRect(ui::Finder::byType<BootSpinner>()).size(), (ui::Size{30, 30}));
  EXPECT_TRUE(showsText("Starting"));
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

TEST_F(BootScreen, CopyPutsTheWholeMessageOnTheClipboardAndSaysSoForFourSeconds) {
  std::vector<std::string> copied;
  host.pumpWidget(ui::make<ui::Directionality>({
      .child = ui::make<BootErrorView>({
          .title = "Error running app",
          .message = "line 1\nline 2",
          .look = bootScreenLook({}, ui::Brightness::light),
          .copyToClipboard = [&](const std::string& text) { copied.push_back(text); },
      }),
  }));
  EXPECT_FALSE(showsText(BootErrorView::kCopiedNotice));
  host.tap(ui::Finder::byText("\u2398 Copy"));
  host.pump();
  EXPECT_EQ(copied, std::vector<std::string>{"line 1\nline 2"});
  EXPECT_TRUE(showsText(BootErrorView::kCopiedNotice));
  host.pump(std::chrono::milliseconds(3900));
  EXPECT_TRUE(showsText(BootErrorView::kCopiedNotice));
  host.pump(std::chrono::milliseconds(200));
  EXPECT_FALSE(showsText(BootErrorView::kCopiedNotice));
}

}  // namespace
}  // namespace tundel
