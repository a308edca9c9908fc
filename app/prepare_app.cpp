// prepareApp and setupDesktop: the steps the boot host runs before anything
// else is shown.
#include "app/main.h"
#include "app/main_module.h"
#include "app/tundel_generated.h"
#include "ui/foundation/debug_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

namespace app {
namespace {

// QStandardPaths and applicationPid, used after this check, depend on the application object.
void ensureToolkitInitialized() {
  if (!QCoreApplication::instance()) throw std::logic_error("The application object must exist before prepareApp");
}

// Creates the file if needed (its folder must exist) and makes the process
// id its whole content.
void writePidFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("Cannot write PID file " + path + ": " + file.errorString().toStdString());
  // The pid is written as decimal text with no newline; a short write or a failed flush throws
  // with the file's error text.
  const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
  if (file.write(pid) != pid.size() || !file.flush())
    throw std::runtime_error("Cannot write PID file " + path + ": " + file.errorString().toStdString());
}

std::string standardPath(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString();
}

std::string joinPath(const std::string& dir, const char* name) {
  return QDir(QString::fromStdString(dir)).filePath(name).toStdString();
}

// Called only when args is non-empty, so args[0] exists and is the page URL; args[1], if given, is
// a PID file path and args[2] an assets directory; any further arguments are ignored.
void prepareDeveloperMode(MainModule& module) {
  ui::debugPrint("Tundel app is running in Developer mode");
  const auto& args = module._args;
  module.pageUrl = args[0];
  if (args.size() > 1) {
    ui::debugPrint("Args contain a path to PID file: " + args[1]);
    writePidFile(args[1]);
  }
  if (args.size() > 2) {
    module.assetsDir = args[2];
    ui::debugPrint("Args contain a path assets directory: " + args[2]);
  }
}

void prepareProductionMode(MainModule& module) {
  if (!module.platform.runtimeHost) throw std::logic_error("No embedded-Python runtime host was configured");
  // The app directory comes from the host's prepareApp; the assets are in its "assets" subfolder.
  module.appDir = module.platform.runtimeHost->prepareApp();
  module.assetsDir = joinPath(*module.appDir, "assets");
  ensureToolkitInitialized();

  // The data directory "<AppDataLocation>/data" is created and made current, so relative paths
  // opened after this resolve inside it.
  const std::string dataDir = joinPath(standardPath(QStandardPaths::AppDataLocation), "data");
  if (!QDir().mkpath(QString::fromStdString(dataDir)))
    throw std::runtime_error("Cannot create the data directory " + dataDir);
  if (!QDir::setCurrent(QString::fromStdString(dataDir)))
    throw std::runtime_error("Cannot change into the data directory " + dataDir);
  const std::string cacheDir = standardPath(QStandardPaths::CacheLocation);
  const std::string tempDir = standardPath(QStandardPaths::TempLocation);
  // The Python program opens its console log here before anything else; on
  // a fresh machine the folder does not exist yet.
  if (!QDir().mkpath(QString::fromStdString(cacheDir)))
    throw std::runtime_error("Cannot create the cache directory " + cacheDir);

  // putIfAbsent keeps any value already present, so variables set earlier win over these defaults.
  EnvironmentMap& env = module.environmentVariables();
  env.putIfAbsent("TUNDEL_APP_STORAGE_DATA", dataDir);
  env.putIfAbsent("TUNDEL_APP_STORAGE_CACHE", cacheDir);
  env.putIfAbsent("TUNDEL_APP_STORAGE_TEMP", tempDir);
  module.consoleLogPath = joinPath(cacheDir, "console.log");
  env.putIfAbsent("TUNDEL_APP_CONSOLE", *module.consoleLogPath);
  env.putIfAbsent("TUNDEL_PLATFORM", "windows");
  // Called last, so the environment it fills already holds the storage and console variables; its
  // return value becomes the page URL.
  module.pageUrl = module.platform.initBridges(env);
}

}  // namespace

QCoro::Task<std::string> prepareApp() {
  MainModule& module = mainModule();
  auto& args = module._args;
  // Only the first "--debug" is removed, so it does not count as a developer-mode argument;
  // without it debug printing is silenced. Example: {"--debug"} leaves no arguments, which means
  // production mode with debug output.
  if (auto debug = std::find(args.begin(), args.end(), "--debug"); debug != args.end()) args.erase(debug);
  else ui::silenceDebugPrint();

  // The window is set up before either mode's preparation runs.
  co_await setupDesktop(tundel_generated::hideWindowOnStart());

  if (!args.empty()) prepareDeveloperMode(module);
  else prepareProductionMode(module);

  // Developer mode without args[2] leaves assetsDir empty, and then no TUNDEL_ASSETS_DIR is added.
  if (!module.assetsDir.empty()) module.environmentVariables().putIfAbsent("TUNDEL_ASSETS_DIR", module.assetsDir);
  // Always completes with an empty string.
  co_return std::string();
}

QCoro::Task<> setupDesktop(bool hideWindowOnStart) {
  ensureToolkitInitialized();
  WindowManager* windowManager = mainModule().platform.windowManager.get();
  if (windowManager) co_await windowManager->ensureInitialized();

  // The variable's presence alone keeps the window hidden, whatever its value.
  const bool hiddenByEnvironment = qEnvironmentVariableIsSet("TUNDEL_HIDE_WINDOW_ON_START");
  ui::debugPrint(std::string("hideWindowOnStart: ") + (hideWindowOnStart ? "true" : "false"));
  ui::debugPrint("hideWindowOnStartEnv: " +
                 (hiddenByEnvironment ? qEnvironmentVariable("TUNDEL_HIDE_WINDOW_ON_START").toStdString() : "null"));

  // The debug lines above are printed even when there is no window manager.
  if (!windowManager) co_return;
  co_await windowManager->waitUntilReadyToShow([windowManager, hiddenByEnvironment,
                                                hideWindowOnStart]() -> QCoro::Task<> {
    // Either source of hiding is enough; otherwise the window is shown and then focused, in that
    // order.
    if (hiddenByEnvironment || hideWindowOnStart) co_return;
    co_await windowManager->show();
    co_await windowManager->focus();
  });
}

}  // namespace app
