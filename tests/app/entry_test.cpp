/*
 * Tests the app entry. main runs each generated extension's startup hook in list order, then
 * mounts the root with the arguments unchanged and installs deep-link capture. A hook that changes
 * the extension list makes main throw before mounting. Further tests cover the generated settings
 * parsers and deep-link capture. The fixture saves the generated extension list and restores it
 * afterwards, and resets the deep-link state, so no test leaks into the next.
 */
#include "app/main.h"
#include "app/main_module.h"
#include "app/tundel_generated.h"
#include "app_fixture.h"
#include "tundel/routing/deep_linking_bootstrap.h"

namespace app {
namespace {

using testing::AppFixture;

// Appends its name to a shared log at startup, then runs the optional hook. The log must outlive
// the extension, since only a reference is stored.
class RecordingExtension final : public tundel::TundelExtension {
 public:
  RecordingExtension(std::string name, std::vector<std::string>& log, std::function<void()> hook = {})
      : name_(std::move(name)), log_(log), hook_(std::move(hook)) {}
  std::string name() const override { return name_; }
  void onStartup() override {
    log_.push_back(name_);
    if (hook_) hook_();
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  std::function<void()> hook_;
};

class Entry : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    saved_ = tundel_generated::extensions();
  }
  void TearDown() override {
    tundel_generated::extensions() = saved_;
    // markRouterReady removes the route observer and takeCapturedRoute empties any capture, so the
    // next test starts with neither.
    tundel::TundelDeepLinkingBootstrap::markRouterReady();
    tundel::TundelDeepLinkingBootstrap::takeCapturedRoute();
    AppFixture::TearDown();
  }
  tundel::TundelExtensionList saved_;
};

TEST_F(Entry, GeneratedExtensionsAreChartsLocalAuthSecureStorage) {
  std::vector<std::string> names;
  for (const auto& e : tundel_generated::extensions()) names.push_back(e->name());
  EXPECT_EQ(names, (std::vector<std::string>{"charts", "local_auth", "secure_storage"}));
}

TEST_F(Entry, RunsStartupHooksInOrderThenMountsWithTheUnmodifiedArguments) {
  std::vector<std::string> log;
  tundel_generated::extensions() = {std::make_shared<RecordingExtension>("a", log),
                                    std::make_shared<RecordingExtension>("b", log)};
  std::vector<std::string> mountedWith;
  mainModule().platform.mountRoot = [&](const std::vector<std::string>& args) {
    log.push_back("mount");
    mountedWith = args;
  };
  testing::run(main({"--debug", "tcp://x:1"}));
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "mount"}));
  EXPECT_EQ(mountedWith, (std::vector<std::string>{"--debug", "tcp://x:1"}));
  // main passes --debug through unchanged; stripping it is left to prepareApp.
  EXPECT_EQ(mainModule()._args, mountedWith) << "prepareApp, not main, removes --debug";
  EXPECT_TRUE(tundel::TundelDeepLinkingBootstrap::isInstalled());
}

TEST_F(Entry, AHookThatChangesTheExtensionListIsAnError) {
  std::vector<std::string> log;
  auto& list = tundel_generated::extensions();
  // Extension a's hook removes b from the very list main is iterating. main must detect the change
  // and throw logic_error, and mountRoot must never run.
  list = {std::make_shared<RecordingExtension>("a", log, [&] { list.pop_back(); }),
          std::make_shared<RecordingExtension>("b", log)};
  bool mounted = false;
  mainModule().platform.mountRoot = [&](const std::vector<std::string>&) { mounted = true; };
  EXPECT_THROW(testing::run(main({})), std::logic_error);
  EXPECT_FALSE(mounted);
}

TEST(GeneratedSettings, HideWindowOnStartText) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"None", false}, {"true", true}, {"TRUE", true}, {"True", true}, {"false", false}, {"yes", false}};
  for (const auto& c : cases) EXPECT_EQ(tundel_generated::parseHideWindowOnStart(c.text), c.value) << c.text;
  EXPECT_FALSE(tundel_generated::hideWindowOnStart());
}

TEST(GeneratedSettings, BootScreenOptionsText) {
  EXPECT_TRUE(tundel_generated::bootScreenOptions().empty());
  // The options arrive as base64-encoded JSON. Numbers keep their kind: 40 stays an integer and
  // 0.5 a double.
  const auto options = tundel_generated::parseBootScreenOptions(
      QByteArray(R"({"spinner_size": 40, "prepare_message": "Préparation", "fade_out_duration": 0.5})")
          .toBase64()
          .toStdString());
  EXPECT_EQ(options["spinner_size"], tundel::Value(40));
  EXPECT_EQ(options["prepare_message"].toString(), "Préparation");
  EXPECT_EQ(options["fade_out_duration"], tundel::Value(0.5));

  // Each input that is not a base64-encoded JSON object throws std::runtime_error.
  for (const char* bad : {"W10=" /* [] */, "bnVsbA==" /* null */, "e30" "!!", "e2E6fQ==" /* {a:} */})
    EXPECT_THROW(tundel_generated::parseBootScreenOptions(bad), std::runtime_error) << bad;
}

TEST(DeepLinkCapture, TakesTheFirstNonEmptyRouteOnly) {
  using tundel::TundelDeepLinkingBootstrap;
  auto& dispatcher = ui::RouteInformationDispatcher::instance();
  // install is idempotent. After the first non-empty route is captured, later routes are refused
  // until markRouterReady.
  TundelDeepLinkingBootstrap::install();
  TundelDeepLinkingBootstrap::install();  // a second call does nothing

  // An empty route is refused and does not use up the single capture.
  EXPECT_FALSE(dispatcher.pushRouteInformation({""})) << "an empty route is not handled";
  EXPECT_TRUE(dispatcher.pushRouteInformation({"/orders/7"}));
  EXPECT_FALSE(dispatcher.pushRouteInformation({"/later"}));

  TundelDeepLinkingBootstrap::markRouterReady();
  EXPECT_FALSE(TundelDeepLinkingBootstrap::isInstalled());
  EXPECT_FALSE(dispatcher.pushRouteInformation({"/after-router"})) << "the observer is gone";
  EXPECT_EQ(TundelDeepLinkingBootstrap::takeCapturedRoute()->uri, "/orders/7");
  // takeCapturedRoute hands the captured route out once; the next call returns nothing.
  EXPECT_FALSE(TundelDeepLinkingBootstrap::takeCapturedRoute().has_value());
}

}  // namespace
}  // namespace app
