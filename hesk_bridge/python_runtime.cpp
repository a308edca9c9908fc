// Python.h comes first: it must see no Qt keywords and sets feature macros.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "hesk_bridge/python_runtime.h"

#include "hesk_bridge/hesk_bridge.h"
#include "hesk_bridge/python_dispatch.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace hesk {
namespace {

// Runs before the bootstrap script: the environment and the search path.
constexpr const char* kPrepareProgram = R"(
import os, sys, threading
for key, value in environment.items():
    if os.environ.get(key) != value:
        os.environ[key] = value
sys.path.insert(0, program_dir)
)";

struct Runtime {
  std::mutex mutex;
  std::condition_variable changed;
  std::thread thread;
  std::atomic<bool> started = false;
  bool scriptReturned = false;
  bool finalizeRequested = false;
  int finalizeResult = 0;
};

Runtime& runtime() {
  static Runtime* state = new Runtime;  // the interpreter thread may outlive static destruction
  return *state;
}

PyObject* initBridgeModule() { return static_cast<PyObject*>(hesk_bridge_module_init()); }

void registerBridgeModule() {
  static std::once_flag once;
  std::call_once(once, [] { PyImport_AppendInittab("hesk_bridge", &initBridgeModule); });
}

// Prints the pending exception. A SystemExit is not printed: printing it
// would end the whole process, which only the client decides.
void reportPythonError() {
  if (PyErr_ExceptionMatches(PyExc_SystemExit)) PyErr_Clear();
  else PyErr_Print();
}

PyObject* environmentDict(const ProgramRun& run) {
  PyObject* dict = PyDict_New();
  for (const auto& [key, value] : run.environment) {
    PyObject* text = PyUnicode_DecodeFSDefaultAndSize(value.data(), Py_ssize_t(value.size()));
    if (!text) return nullptr;
    PyDict_SetItemString(dict, key.c_str(), text);
    Py_DECREF(text);
  }
  return dict;
}

// Runs `source` in `globals`; false after printing its exception.
bool runSource(const std::string& source, const char* name, PyObject* globals) {
  PyObject* code = Py_CompileString(source.c_str(), name, Py_file_input);
  PyObject* result = code ? PyEval_EvalCode(code, globals, globals) : nullptr;
  Py_XDECREF(code);
  if (!result) {
    reportPythonError();
    return false;
  }
  Py_DECREF(result);
  return true;
}

void runScripts(const ProgramRun& run) {
  PyObject* prepare = PyDict_New();
  PyDict_SetItemString(prepare, "__builtins__", PyEval_GetBuiltins());
  PyObject* environment = environmentDict(run);
  const std::string dir = std::filesystem::path(run.programFile).parent_path().string();
  PyObject* programDir = PyUnicode_DecodeFSDefault(dir.c_str());
  bool prepared = environment && programDir && PyDict_SetItemString(prepare, "environment", environment) == 0 &&
                  PyDict_SetItemString(prepare, "program_dir", programDir) == 0;
  Py_XDECREF(environment);
  Py_XDECREF(programDir);
  if (!prepared) reportPythonError();
  else prepared = runSource(kPrepareProgram, "<prepare>", prepare);
  Py_DECREF(prepare);
  if (!prepared) return;

  PyObject* globals = PyDict_New();
  PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
  PyObject* name = PyUnicode_FromString("__bootstrap__");
  PyDict_SetItemString(globals, "__name__", name);
  Py_DECREF(name);
  runSource(run.bootstrapScript, "<bootstrap>", globals);
  Py_DECREF(globals);
}

void interpreterMain(ProgramRun run) {
  Runtime& state = runtime();
  PyConfig config;
  PyConfig_InitPythonConfig(&config);
  // The client owns the process's signals; Python's handlers would take
  // Ctrl+C away from it.
  config.install_signal_handlers = 0;
  config.parse_argv = 0;
  PyStatus status = Py_InitializeFromConfig(&config);
  PyConfig_Clear(&config);
  const bool initialized = !PyStatus_Exception(status);
  if (!initialized) std::fprintf(stderr, "Python could not start: %s\n", status.err_msg ? status.err_msg : "");
  else runScripts(run);

  std::unique_lock lock(state.mutex);
  state.scriptReturned = true;
  state.changed.notify_all();
  if (!initialized) return;

  // Python's other threads keep running while this one, the interpreter's
  // main thread, waits without the GIL until someone asks to finalise.
  PyThreadState* thread = PyEval_SaveThread();
  state.changed.wait(lock, [&] { return state.finalizeRequested; });
  lock.unlock();
  stopPythonDispatch();
  PyEval_RestoreThread(thread);
  const int result = Py_FinalizeEx();
  lock.lock();
  state.finalizeResult = result;
}

}  // namespace

void runProgram(ProgramRun run) {
  Runtime& state = runtime();
  if (state.started.exchange(true)) throw std::logic_error("The Python program was already started in this process");
  registerBridgeModule();
  hesk_init_messaging();
  state.thread = std::thread(interpreterMain, std::move(run));
}

bool isPythonStarted() { return runtime().started; }

int finalizePython() {
  Runtime& state = runtime();
  if (!state.started) return 0;
  {
    std::unique_lock lock(state.mutex);
    state.changed.wait(lock, [&] { return state.scriptReturned; });
    state.finalizeRequested = true;
    state.changed.notify_all();
  }
  if (state.thread.joinable()) state.thread.join();
  std::lock_guard lock(state.mutex);
  return state.finalizeResult;
}

bool isMultiprocessingWorker(int argc, char** argv) {
  // "<exe> [flags] -c 'from multiprocessing... ' [--multiprocessing-fork]":
  // the spawned worker, the resource tracker and the fork server.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-c") == 0) return std::strncmp(argv[i + 1], "from multiprocessing", 20) == 0;
  return false;
}

int runMultiprocessingWorker(int argc, char** argv) {
  registerBridgeModule();
  return Py_BytesMain(argc, argv);
}

}  // namespace hesk

extern "C" {

int hesk_is_python_initialized(void) { return hesk::isPythonStarted() ? 1 : 0; }

void hesk_hard_exit(int code) {
  std::fflush(nullptr);
  _exit(code);
}

}  // extern "C"
