/*
 * Launches the packaged Python program inside this process and turns its exit signal into a
 * coroutine result. runPython subscribes a shared PythonRun to the exit bridge, asks the runtime
 * host to run main.pyc with the filled bootstrap script, then suspends on the run's awaiter.
 * Either an incoming message or the bridge's closing calls onExitSignal, which settles the run
 * once, cancels the subscription, parses the buffered text and then either ends the process or
 * resumes the waiter with the console log. initBridges must have run first, because the exit
 * bridge comes from the shared native runtime.
 */
#include "app/native_runtime/run_python.h"

#include "app/main_module.h"
#include "app/native_runtime/bootstrap_template.h"
#include "app/native_runtime/native_runtime.h"
#include "ui/foundation/debug_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <coroutine>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace app {
namespace {

// One run: what arrived on the exit bridge and the launcher waiting for the
// outcome. The first exit signal settles it.
struct PythonRun {
  // Bytes received so far on the exit bridge; parsed as the exit code when the run settles.
  QByteArray buffer;
  // Kept so that the first exit signal can cancel the listener; emptied once it is cancelled.
  std::optional<tundel::MessageBridge::ListenerId> subscription;
  bool settled = false;
  // The outer optional set means settled; the inner one is what the waiter gets: nothing, or the
  // console log text.
  std::optional<std::optional<std::string>> outcome;
  std::coroutine_handle<> waiter;

  // The outcome is stored before resuming so that await_resume can read it; the exchange clears
  // the waiter, so a second finish cannot resume the same handle twice.
  void finish(std::optional<std::string> text) {
    outcome = std::move(text);
    if (waiter) std::exchange(waiter, {}).resume();
  }

  struct Awaiter {
    std::shared_ptr<PythonRun> run;
    // If the run settled before the co_await, there is no suspension and the outcome is read at
    // once.
    bool await_ready() const noexcept { return run->outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { run->waiter = handle; }
    std::optional<std::string> await_resume() { return *run->outcome; }
  };
};

// A missing or unreadable log gives an empty string rather than an error, so code 100 still yields
// a value.
std::string readConsoleLog(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).toStdString();
}

// The host's hard exit comes first when it has one; a set exitProcess then returns to the caller;
// otherwise all C streams are flushed, since std::_Exit skips that.
void endProcess(int code) {
  NativeRuntime& runtime = nativeRuntime();
  if (runtime.operations.hardExit) runtime.operations.hardExit(code);
  if (runtime.exitProcess) return runtime.exitProcess(code);
  std::fflush(nullptr);
  std::_Exit(code);
}

void onExitSignal(const std::shared_ptr<PythonRun>& run, tundel::MessageBridge& bridge,
                  const std::string& consoleLogPath) {
  // Both the message callback and the close callback reach here; the exchange lets only the first
  // one settle the run.
  if (std::exchange(run->settled, true)) return;
  if (run->subscription) bridge.cancel(*std::exchange(run->subscription, std::nullopt));
  // Example: a buffer of " 3\n" gives 3, so the process ends with 3; "100" reads the log; text
  // that does not parse gives 0, which also ends the process.
  const int code = parseExitCode(run->buffer);
  if (code != 100) {
    endProcess(code);
    // Reached when endProcess returns through exitProcess; the waiter then completes with nothing.
    run->finish(std::nullopt);
    return;
  }
  run->finish(readConsoleLog(consoleLogPath));
}

}  // namespace

bool pythonAlreadyRunning() {
  const HeskOperations& operations = nativeRuntime().operations;
  return operations.isPythonInitialized && operations.isPythonInitialized() != 0;
}

// Example: " 42\n" trims to "42" and gives 42; "4x" or an empty text fails toInt and gives 0.
int parseExitCode(const QByteArray& text) {
  bool ok = false;
  const int code = text.trimmed().toInt(&ok, 10);
  return ok ? code : 0;
}

QCoro::Task<std::optional<std::string>> runPythonApp(std::vector<std::string> args) {
  if (pythonAlreadyRunning()) {
    std::cout << "Python already initialized (process reuse) — skipping runProgram" << std::endl;
    co_return std::nullopt;
  }
  MainModule& module = mainModule();
  std::optional<std::string> text = co_await runPython(module.appDir.value_or(""), std::move(args),
                                                      module.environmentVariables(), module.consoleLogPath.value_or(""));
  co_return text;
}

QCoro::Task<std::optional<std::string>> runPython(std::string appDir, std::vector<std::string> args,
                                                  const EnvironmentMap& environment, std::string consoleLogPath) {
  NativeRuntime& runtime = nativeRuntime();
  // Thrown inside the coroutine, so it reaches the caller through the task when it is awaited.
  if (!runtime.exitBridge) throw std::logic_error("runPython needs the bridges: initBridges runs first");
  const std::string script = fillBootstrapTemplate(consoleLogPath, "main", args,
                                                   QCoreApplication::applicationFilePath().toStdString());

  auto run = std::make_shared<PythonRun>();
  // The lambdas hold copies of this pointer and of run, which keep both alive for as long as the
  // listener can still be called.
  std::shared_ptr<PythonBridge> bridge = runtime.exitBridge;
  // One character per byte: the exit text is plain ASCII digits.
  run->subscription = bridge->listen(
      [run, bridge, consoleLogPath](const QByteArray& bytes) {
        // The first message settles the run straight away, so its bytes alone decide the exit
        // code.
        run->buffer.append(bytes);
        onExitSignal(run, *bridge, consoleLogPath);
      },
      [run, bridge, consoleLogPath] { onExitSignal(run, *bridge, consoleLogPath); });

  if (!mainModule().platform.runtimeHost) throw std::logic_error("No embedded-Python runtime host was configured");
  // Listening started above, before the program runs, so an exit signal that comes early is not
  // missed.
  mainModule().platform.runtimeHost->runProgram(QDir(QString::fromStdString(appDir)).filePath("main.pyc").toStdString(),
                                                environment.entries(), script);
  // A named awaiter: g++ 12 destroys a temporary awaiter in a co_return
  // expression twice, which released the run's last reference early.
  PythonRun::Awaiter outcome{run};
  // The awaiter's reference and the listener's captures keep the run alive until its outcome is
  // set.
  std::optional<std::string> text = co_await outcome;
  co_return text;
}

}  // namespace app
