// The launcher: starts the packaged Python program in this process with the
// filled bootstrap script and waits for its exit code on the exit bridge.
// Code 100 means the program failed: the console log comes back for the boot
// screen. Any other code ends the process with that code.
#pragma once

#include "app/environment_map.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace app {

// Whether the runtime host already runs Python in this process.
bool pythonAlreadyRunning();

// Starts the program once per process. Completes with the console log's
// text after an exit with code 100. Completes with nothing when Python was
// already running (the earlier program keeps running and learnt the new
// ports from initBridges) or when the process is ending for another code.
QCoro::Task<std::optional<std::string>> runPythonApp(std::vector<std::string> args);

// The work of runPythonApp, given everything it reads.
QCoro::Task<std::optional<std::string>> runPython(std::string appDir, std::vector<std::string> args,
                                                  const EnvironmentMap& environment, std::string consoleLogPath);

// The exit text as a code: trimmed decimal, anything else 0.
int parseExitCode(const QByteArray& text);

}  // namespace app
