#include "app/host_entry.h"

#include "app/boot_host.h"
#include "app/main.h"
#include "app/main_module.h"
#include "app/native_runtime/native_runtime.h"
#include "hesk_bridge/python_runtime.h"
#include "ui/hosts/window_host.h"
#include "ui/text/font_registry.h"

#include <QGuiApplication>
#include <QScreen>

namespace app {

int runHost(int argc, char** argv, std::shared_ptr<hesk::RuntimeHost> runtimeHost) {
  // Before anything of Qt: a worker has no window and no event loop.
  if (hesk::isMultiprocessingWorker(argc, argv)) return hesk::runMultiprocessingWorker(argc, argv);

  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("Ombex");
  QGuiApplication::setOrganizationName("Tivrand");
  // The icon fonts travel beside the executable (the build links them there).
  ui::FontRegistry::instance().loadIconFonts(QGuiApplication::applicationDirPath() + "/fonts");

  ui::WindowHost window;
  window.setTitle("Ombex");
  // The usual first size, but never larger than the screen shows.
  QSize size(1280, 720);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableSize());
  window.resize(size.width(), size.height());
  window.setBackground(QColor(0xFF, 0xFB, 0xFE));
  AppPlatform& platform = mainModule().platform;
  platform.windowManager = std::make_shared<QWindowManager>(&window);
  platform.runtimeHost = std::move(runtimeHost);
  platform.initBridges = initBridges;
  platform.mountRoot = [&window](const std::vector<std::string>& args) {
    window.setWidget(ui::make<BootHost>({.args = args}));
  };

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  app::main(std::move(args));
  return application.exec();
}

}  // namespace app
