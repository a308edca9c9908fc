// The client's entry and preparation: decides between developer mode (a
// page URL on the command line) and production mode (the packaged Python
// program), prepares directories and the environment for Python.
#pragma once

#include <QCoroTask>

#include <string>
#include <vector>

namespace app {

// Installs the deep-link capture, runs the extensions' start-up hooks and
// mounts the root widget with `args`. Completes once the root is mounted.
QCoro::Task<> main(std::vector<std::string> args);

// Runs once, from the boot host. Completes with the empty string, or throws
// the exception of the step that failed (nothing is rolled back).
QCoro::Task<std::string> prepareApp();

// Prepares the main window and shows it unless it is to stay hidden.
QCoro::Task<> setupDesktop(bool hideWindowOnStart);

}  // namespace app
