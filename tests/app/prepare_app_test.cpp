/*
 * Tests prepareApp, which consumes the main module's arguments into a page URL, PID file and
 * assets directory and fills the app's environment map. With no page URL argument it runs in
 * production mode, taking the URL from the bridges and preparing the data and cache folders. Each
 * test sets _args on the fixture's main module, runs the coroutine to completion with
 * testing::run, and then checks the module's fields, its environment map and the fixture's
 * recorded debug lines. setupDesktop is checked through the fake window's recorded calls. Tests
 * that run several cases call SetUp again so that each case starts from a fresh fixture.
 */
#include "app/main.h"
#include "app/main_module.h"
#include "app_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace app {
namespace {

using testing::AppFixture;

class PrepareApp : public AppFixture {
 protected:
  // The same vector holds the input arguments and, afterwards, what remains once flags are
  // consumed.
  void prepare(std::vector<std::string> args) {
    mainModule()._args = std::move(args);
    testing::run(prepareApp());
  }
};

// A leading "--debug" is consumed. The first remaining argument is the page URL, the second a PID
// file path and the third the assets directory. Further arguments are ignored but stay in _args.
TEST_F(PrepareApp, ArgumentForms) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::string> pageUrl;
    std::string assetsDir;
    std::vector<std::string> remainingArgs;
  } cases[] = {
      {"debug alone is production", {"--debug"}, "heskbridge://4001", "", {}},
      {"page URL only", {"tcp://127.0.0.1:8550"}, "tcp://127.0.0.1:8550", "", {"tcp://127.0.0.1:8550"}},
      {"two debug flags: the second is the page URL", {"--debug", "--debug"}, "--debug", "", {"--debug"}},
      {"URL, PID file, assets and an ignored fourth",
       {"tcp://h:1", tempPath("pid"), "/srv/assets", "extra"},
       "tcp://h:1",
       "/srv/assets",
       {"tcp://h:1", tempPath("pid"), "/srv/assets", "extra"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    prepare(c.args);
    const MainModule& module = mainModule();
    EXPECT_EQ(module.pageUrl, c.pageUrl);
    EXPECT_EQ(module._args, c.remainingArgs);
    // No remaining arguments means production mode, where the assets directory is the fixture's
    // app directory plus "/assets".
    const bool production = c.remainingArgs.empty();
    if (production) EXPECT_EQ(module.assetsDir, runtime->dir + "/assets");
    else EXPECT_EQ(module.assetsDir, c.assetsDir);
    auto& env = mainModule().environmentVariables();
    // The assets variable is set exactly when assetsDir is non-empty.
    EXPECT_EQ(env.value("TUNDEL_ASSETS_DIR"),
              module.assetsDir.empty() ? std::nullopt : std::optional<std::string>(module.assetsDir));
  }
}

TEST_F(PrepareApp, PidFileHoldsOnlyTheProcessId) {
  const std::string pidPath = tempPath("ombex.pid");
  {
    QFile existing(QString::fromStdString(pidPath));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // The old content is longer than any process id, so readAll matching only the digits shows the
    // file was truncated.
    existing.write("an older and much longer content\n");
  }
  prepare({"tcp://127.0.0.1:8550", pidPath});
  QFile file(QString::fromStdString(pidPath));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray::number(QCoreApplication::applicationPid()));
  // A PID file argument with no third argument leaves assetsDir empty.
  EXPECT_TRUE(mainModule().assetsDir.empty());
}

TEST_F(PrepareApp, PidFileInAMissingFolderFailsThePreparation) {
  // The PID file's parent folder does not exist, so writing it fails and prepareApp throws.
  mainModule()._args = {"tcp://127.0.0.1:8550", tempPath("missing/dir/ombex.pid")};
  EXPECT_THROW(testing::run(prepareApp()), std::runtime_error);
  // The page URL was set before the failing step and is not rolled back.
  EXPECT_EQ(mainModule().pageUrl, "tcp://127.0.0.1:8550") << "steps already done stay done";
}

TEST_F(PrepareApp, DiagnosticsAreSilentUnlessDebugIsGiven) {
  prepare({"tcp://127.0.0.1:8550"});
  ui::debugPrint("after preparation");
  // Without "--debug", debugPrint records nothing, even after preparation.
  EXPECT_TRUE(lines.empty());

  SetUp();
  prepare({"--debug", "tcp://127.0.0.1:8550"});
  ui::debugPrint("after preparation");
  // With "--debug", a developer-mode line is printed, and later debugPrint calls are recorded too.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Tundel app is running in Developer mode"), lines.end());
  EXPECT_EQ(lines.back(), "after preparation");
}

TEST_F(PrepareApp, ProductionEnvironmentIsPutOnlyWhereAbsent) {
  // Set in the process environment so that prepareApp finds it inherited. It is unset right after
  // so that later tests do not see it.
  qputenv("TUNDEL_APP_STORAGE_DATA", "/from/the/parent");
  prepare({});
  qunsetenv("TUNDEL_APP_STORAGE_DATA");

  auto& env = mainModule().environmentVariables();
  EXPECT_EQ(env.value("TUNDEL_APP_STORAGE_DATA"), "/from/the/parent");
  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/data";
  // The folder is created and made the current directory, whatever the variable says.
  EXPECT_TRUE(QDir(dataDir).exists()) << "the data directory is created even when the variable is inherited";
  EXPECT_EQ(QDir::currentPath(), QDir(dataDir).canonicalPath());
  EXPECT_EQ(env.value("TUNDEL_APP_STORAGE_CACHE"),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
  EXPECT_EQ(env.value("TUNDEL_APP_CONSOLE"), mainModule().consoleLogPath);
  EXPECT_TRUE(mainModule().consoleLogPath->ends_with("/console.log"));
  EXPECT_EQ(env.value("TUNDEL_PLATFORM"), "windows");
  EXPECT_EQ(env.value("TUNDEL_HESK_BRIDGE_PORT"), "4001");
  EXPECT_EQ(mainModule().appDir, runtime->dir);
  // Values go only into the app's environment map, never into the process environment.
  EXPECT_FALSE(qEnvironmentVariableIsSet("TUNDEL_PLATFORM")) << "the process environment is never changed";

  // A second start finds the data directory in place.
  SetUp();
  prepare({});
  EXPECT_EQ(QDir::currentPath(), QDir(dataDir).canonicalPath());
}

TEST_F(PrepareApp, ProductionCreatesTheCacheFolderForTheConsoleLog) {
  // A fresh machine: nothing under the cache location yet.
  const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // Removing the cache folder simulates a machine where it was never created.
  QDir(cacheDir).removeRecursively();
  prepare({});
  EXPECT_TRUE(QDir(cacheDir).exists()) << "the Python program opens its console log there first thing";
  EXPECT_EQ(QFileInfo(QString::fromStdString(*mainModule().consoleLogPath)).dir(), QDir(cacheDir));
}

TEST_F(PrepareApp, ProductionWithoutBridgesFailsWithAClearMessage) {
  // Without bridges, production mode has no page URL, and the error says so.
  mainModule().platform.initBridges = initBridgesUnavailable;
  mainModule()._args = {};
  try {
    testing::run(prepareApp());
    ADD_FAILURE() << "prepareApp succeeded without a bridge";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("page URL"), std::string::npos);
  }
}

class SetupDesktop : public AppFixture {};

TEST_F(SetupDesktop, ShowsTheWindowUnlessToldToStayHidden) {
  struct Case {
    const char* name;
    bool hideArgument;
    std::optional<const char*> environment;
    bool shown;
  } cases[] = {
      {"default", false, std::nullopt, true},
      {"hidden by the build", true, std::nullopt, false},
      {"hidden by an empty variable", false, "", false},
      {"hidden by any value", false, "false", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is not rebuilt per case, so recorded calls and lines are cleared by hand.
    window->calls.clear();
    lines.clear();
    // Any value of the variable hides the window, even an empty one, so it is set only when the
    // case provides one.
    if (c.environment) qputenv("TUNDEL_HIDE_WINDOW_ON_START", *c.environment);
    testing::run(setupDesktop(c.hideArgument));
    qunsetenv("TUNDEL_HIDE_WINDOW_ON_START");
    const std::vector<std::string> expected =
        c.shown ? std::vector<std::string>{"init", "ready", "show", "focus"} : std::vector<std::string>{"init", "ready"};
    EXPECT_EQ(window->calls, expected);
    // Exactly two diagnostic lines are recorded, one for the argument and one for the variable,
    // which reads "null" when unset.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("hideWindowOnStart: ") + (c.hideArgument ? "true" : "false"));
    EXPECT_EQ(lines[1], std::string("hideWindowOnStartEnv: ") + (c.environment ? *c.environment : "null"));
  }
}

}  // namespace
}  // namespace app
