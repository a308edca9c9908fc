// The boot host and its overlay on the headless host: the overlay's fade
// once the session is ready, and what a failed preparation shows.
#include "app/boot_host.h"
#include "app/boot_overlay.h"
#include "app/developer_page_url.h"
#include "app_fixture.h"
#include "tundel/widgets/tundel_boot_screen.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/effects/ignore_pointer.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/scopes/directionality.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace app {
namespace {

using testing::AppFixture;

// Mounts BootOverlay on its own, driven by a status notifier the tests set by hand.
class Overlay : public ::testing::Test {
 protected:
  void show(tundel::ValueMap options) {
    host.pumpWidget(ui::make<ui::Directionality>({
        .child = ui::make<BootOverlay>({.bootStatus = &status, .options = std::move(options)}),
    }));
  }
  bool showsBootScreen() const { return host.exists(ui::Finder::byType<tundel::TundelBootScreen>()); }
  // False when no IgnorePointer exists; otherwise reads the first one's ignoring flag.
  bool letsPointersThrough() const {
    auto found = host.findAll(ui::Finder::byType<ui::IgnorePointer>());
    return !found.empty() && static_cast<const ui::IgnorePointer&>(found.front()->widget()).props.ignoring;
  }

  tundel::BootStatusNotifier status{tundel::BootStatus{}};
  ui::TestHost host;
};

// Without fade_out_duration, the first status whose ready flag is true removes the boot screen at
// once. Later statuses, even one carrying an error message, do not bring it back.
TEST_F(Overlay, WithoutAFadeItGoesAtTheFirstReadyStatus) {
  show({});
  EXPECT_TRUE(showsBootScreen());
  status.setValue({tundel::BootStage::startingUp, std::nullopt, false});
  host.pump();
  EXPECT_TRUE(showsBootScreen()) << "loading is not ready";
  status.setValue({tundel::BootStage::startingUp, std::nullopt, true});
  host.pump();
  EXPECT_FALSE(showsBootScreen());

  // Later statuses belong to the page's boot screens.
  status.setValue({tundel::BootStage::startingUp, "Traceback ...", false});
  host.pump();
  EXPECT_FALSE(showsBootScreen());
}

// With a 500 ms fade, the screen is still present after 300 ms and gone after 600 ms. During the
// fade, pointer events already pass through to the page.
TEST_F(Overlay, FadesOverTheConfiguredTimeAndLetsPointersThroughMeanwhile) {
  tundel::ValueMap options;
  options.set("fade_out_duration", tundel::Value(500));
  show(options);
  EXPECT_FALSE(letsPointersThrough());
  status.setValue({tundel::BootStage::startingUp, std::nullopt, true});
  host.pump();
  EXPECT_TRUE(showsBootScreen());
  EXPECT_TRUE(letsPointersThrough());
  host.pump(std::chrono::milliseconds(300));
  EXPECT_TRUE(showsBootScreen()) << "still fading";
  host.pump(std::chrono::milliseconds(300));
  // A pump with no time added builds the frame that removes the faded screen.
  host.pump();
  EXPECT_FALSE(showsBootScreen());
}

class BootHostTest : public AppFixture {};

// An initBridges that throws leaves the stage at preparing, uses the exception's text as the
// status message, and shows the preparing title.
TEST_F(BootHostTest, AFailedPreparationShowsItsErrorAndNoApplication) {
  mainModule().platform.initBridges = [](EnvironmentMap&) -> std::string {
    throw std::runtime_error("The Python bridge could not be initialised (code 7)");
  };
  ui::TestHost host;
  host.pumpWidget(ui::make<BootHost>({.args = {}}));
  host.pump();
  const tundel::BootStatus& status = mainModule()._bootStatus.value();
  EXPECT_EQ(status.stage, tundel::BootStage::preparing);
  EXPECT_EQ(status.message, "The Python bridge could not be initialised (code 7)");
  EXPECT_TRUE(host.exists(ui::Finder::byText(tundel::TundelBootScreen::kPreparingTitle)));
}

// A developer URL never uses the runtime host. The status stays at startingUp and not ready, so
// the boot screen remains.
TEST_F(BootHostTest, DeveloperModeKeepsTheBootScreenWhileNoSessionRuns) {
  ui::TestHost host;
  host.pumpWidget(ui::make<BootHost>({.args = {"tcp://127.0.0.1:8550"}}));
  host.pump();
  EXPECT_EQ(mainModule()._bootStatus.value(), (tundel::BootStatus{tundel::BootStage::startingUp, std::nullopt, false}));
  EXPECT_TRUE(host.exists(ui::Finder::byType<tundel::TundelBootScreen>()));
}

TEST_F(BootHostTest, AnUnknownSchemeIsSaidAtOnceOnTheBootScreen) {
  mainModule()._args = {"ftp://127.0.0.1:8550"};
  ui::TestHost host;
  host.pumpWidget(ui::make<BootHost>({.args = {"ftp://127.0.0.1:8550"}}));
  // The preparation completes on the event loop.
  for (int i = 0; i < 200 && mainModule()._bootStatus.value().stage != tundel::BootStage::preparing; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    host.pump();
  }
  host.pump();
  const tundel::BootStatus& status = mainModule()._bootStatus.value();
  EXPECT_EQ(status.stage, tundel::BootStage::preparing);
  EXPECT_EQ(status.message, pageUrlProblem("ftp://127.0.0.1:8550"));
  EXPECT_TRUE(host.exists(ui::Finder::byText(tundel::TundelBootScreen::kPreparingTitle)));
}

// Accepts tcp, http and https URLs, mock, and socket paths (absolute or relative). Rejects other
// schemes, including ws, and the empty string.
TEST(DeveloperPageUrl, TheFormsTheClientCanConnectToPass) {
  const struct {
    const char* url;
    bool usable;
  } cases[] = {
      {"tcp://127.0.0.1:8550", true}, {"http://localhost:8550/app", true}, {"https://host/app", true},
      {"mock", true},                 {"/tmp/backend.sock", true},         {"backend.sock", true},
      {"ftp://host:21", false},       {"ws://host:8550", false},           {"", false},
  };
  for (const auto& c : cases) {
    const auto problem = pageUrlProblem(c.url);
    EXPECT_EQ(!problem.has_value(), c.usable) << c.url << ": " << problem.value_or("");
    // Skipped for the empty URL, since find("") always matches at 0 and would prove nothing.
    if (problem && *c.url) EXPECT_NE(problem->find(c.url), std::string::npos) << "names the URL";
  }
}

}  // namespace
}  // namespace app
