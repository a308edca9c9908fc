// The executable's entry: help and version without a window; otherwise one
// Qt application, the main window created hidden, the client's entry, the
// event loop.
#include "app/boot_placeholder.h"
#include "app/main.h"
#include "app/main_module.h"
#include "host/command_line.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  if (const auto text = host::informationRequest(host::arguments(argc, argv))) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }

  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("Ombex");
  QGuiApplication::setOrganizationName("Tivrand");

  app::PlaceholderWindow window;
  app::AppPlatform& platform = app::mainModule().platform;
  platform.windowManager = std::make_shared<app::QWindowManager>(&window);
  platform.runtimeHost = std::make_shared<hesk::BundledRuntimeHost>();
  platform.mountRoot = app::mountBootPlaceholder;

  // Read after Qt took its own options (-platform and the like) out of argv.
  app::main(host::arguments(argc, argv));
  return application.exec();
}
