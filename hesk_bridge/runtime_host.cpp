/*
 * Provides the bundled host. prepareApp resolves the packaged application folder, either the
 * configured one or "app" beside the executable, and fails if that folder does not exist.
 * runProgram forwards the program file, environment and bootstrap script to hesk::runProgram,
 * which starts the embedded interpreter on its own thread.
 */
#include "hesk_bridge/runtime_host.h"

#include "hesk_bridge/python_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace hesk {

std::string BundledRuntimeHost::prepareApp() {
  // An empty appDir_ falls back to "<executable dir>/app". A plain file at the resolved path also
  // throws.
  const QString dir = appDir_.empty() ? QDir(QCoreApplication::applicationDirPath()).filePath("app")
                                      : QString::fromStdString(appDir_);
  if (!QFileInfo(dir).isDir())
    throw std::runtime_error("The packaged Python application was not found in " + dir.toStdString());
  return dir.toStdString();
}

void BundledRuntimeHost::runProgram(const std::string& programFile,
                                    const std::vector<std::pair<std::string, std::string>>& environment,
                                    const std::string& bootstrapScript) {
  // A second call in one process throws std::logic_error from hesk::runProgram.
  hesk::runProgram({.programFile = programFile, .environment = environment, .bootstrapScript = bootstrapScript});
}

}  // namespace hesk
