// The executable's entry: one Qt application, the main window created
// hidden, the client's entry, the event loop.
#include "app/boot_placeholder.h"
#include "app/main.h"
#include "app/main_module.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("Ombex");
  QGuiApplication::setOrganizationName("Tivrand");

  app::PlaceholderWindow window;
  app::AppPlatform& platform = app::mainModule().platform;
  platform.windowManager = std::make_shared<app::QWindowManager>(&window);
  platform.runtimeHost = std::make_shared<hesk::BundledRuntimeHost>();
  platform.mountRoot = app::mountBootPlaceholder;

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  app::main(std::move(args));
  return application.exec();
}
