#include "hesk_bridge/runtime_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace hesk {

std::string BundledRuntimeHost::prepareApp() {
  const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("app");
  if (!QFileInfo(dir).isDir())
    throw std::runtime_error("The packaged Python application was not found in " + dir.toStdString());
  return dir.toStdString();
}

}  // namespace hesk
