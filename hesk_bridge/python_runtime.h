// The embedded interpreter: one program run per process, on a thread of its
// own, and the multiprocessing workers that such a program starts through
// the host executable. Read next: python_dispatch.h, README.md.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hesk {

struct ProgramRun {
  // The program file; its folder leads the module search path.
  std::string programFile;
  // Entries the program's environment gets. Python's os.environ is the
  // process's environment, so they become the process's: entries with other
  // values are overwritten, the rest is kept.
  std::vector<std::pair<std::string, std::string>> environment;
  // Python source run as the program's start; it runs the application.
  std::string bootstrapScript;
};

// Starts the interpreter on its own thread and runs the bootstrap script
// there; returns at once. An uncaught exception in the script is printed to
// its standard error. Throws std::logic_error on a second call.
void runProgram(ProgramRun run);

// Whether a program run has started the interpreter.
bool isPythonStarted();

// Waits until the bootstrap script has returned, then stops the dispatch
// thread and finalises the interpreter on its own thread. For an orderly
// teardown (tests, tools); the application itself ends with a hard exit.
// Returns Py_FinalizeEx's result, or 0 when nothing was started.
int finalizePython();

// Whether the command line is one that Python's multiprocessing uses to
// start a worker through the host executable.
bool isMultiprocessingWorker(int argc, char** argv);
// Runs that command line as the `python` program would; returns its exit
// code. The process must not have started an interpreter before.
int runMultiprocessingWorker(int argc, char** argv);

}  // namespace hesk
