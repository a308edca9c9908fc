// Python.h comes first: it must see no Qt keywords and sets feature macros.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "hesk_bridge/python_dispatch.h"

#include "hesk_bridge/hesk_bridge.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <variant>

namespace hesk {
namespace {

// One queued send for a port. The bytes are moved in, so the job owns its own copy after
// enqueueToPython returns.
struct BytesJob {
  PortNumber port;
  QByteArray bytes;
};
using Job = std::variant<BytesJob, PortMap>;

// Handlers and callbacks are Python objects: their references change only
// with the GIL held, while the mutex guards the containers themselves.
struct Dispatch {
  // Guards queue, handlers, sessionCallbacks and stopping. It is never held while waiting for the
  // GIL.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> queue;
  // Each stored handler holds one reference, taken in hesk_set_handler. That reference is released
  // when the handler is replaced or removed, or in stopPythonDispatch.
  std::unordered_map<PortNumber, PyObject*> handlers;
  std::vector<PyObject*> sessionCallbacks;
  // Started by the first handler or callback registration and joined only in stopPythonDispatch.
  std::thread thread;
  // Nothing clears this flag. Once it is set, enqueues, signals, registrations and thread starts
  // all return early.
  bool stopping = false;
};

Dispatch& dispatch() {
  static Dispatch* state = new Dispatch;  // outlives the threads that use it
  return *state;
}

// Needs the GIL and takes over the reference to argument. A null argument means building it
// failed, so the pending error is printed and callable is not called.
void callPython(PyObject* callable, PyObject* argument) {
  if (!argument) {
    PyErr_Print();
    return;
  }
  PyObject* result = PyObject_CallOneArg(callable, argument);
  // A failing handler must not stop the messages after it; its traceback
  // goes to the program's standard error.
  if (!result) PyErr_Print();
  Py_XDECREF(result);
  Py_DECREF(argument);
}

// Returns a new dict mapping each key to its port, or null with a Python error set. A repeated key
// keeps its last port: ("main",5),("main",7) gives {"main": 7}.
PyObject* portMapDict(const PortMap& ports) {
  PyObject* dict = PyDict_New();
  if (!dict) return nullptr;
  for (const auto& [key, port] : ports) {
    PyObject* value = PyLong_FromLongLong(port);
    if (!value || PyDict_SetItemString(dict, key.c_str(), value) < 0) {
      Py_XDECREF(value);
      Py_DECREF(dict);
      return nullptr;
    }
    Py_DECREF(value);
  }
  return dict;
}

void run(const Job& job) {
  Dispatch& state = dispatch();
  PyGILState_STATE gil = PyGILState_Ensure();
  if (const auto* bytesJob = std::get_if<BytesJob>(&job)) {
    PyObject* handler = nullptr;
    {
      std::lock_guard lock(state.mutex);
      auto found = state.handlers.find(bytesJob->port);
      if (found != state.handlers.end()) handler = found->second;
      // This extra reference keeps the handler alive for the call even if hesk_set_handler
      // unregisters it meanwhile.
      Py_XINCREF(handler);
    }
    // A handler removed after the bytes were queued drops them.
    if (handler) {
      callPython(handler, PyBytes_FromStringAndSize(bytesJob->bytes.constData(), bytesJob->bytes.size()));
      Py_DECREF(handler);
    }
  } else {
    std::vector<PyObject*> callbacks;
    {
      std::lock_guard lock(state.mutex);
      // Callbacks run from a copy, after the mutex is released, so a callback that registers
      // another one does not deadlock. A callback added this way is first called at the next
      // session.
      callbacks = state.sessionCallbacks;
      for (PyObject* callback : callbacks) Py_INCREF(callback);
    }
    for (PyObject* callback : callbacks) {
      // Each callback gets its own dict, so one that changes its argument does not affect the
      // next.
      callPython(callback, portMapDict(std::get<PortMap>(job)));
      Py_DECREF(callback);
    }
  }
  PyGILState_Release(gil);
}

// Runs jobs one at a time, in queue order. When stopping is set it returns without running the
// jobs still queued.
void dispatchLoop() {
  Dispatch& state = dispatch();
  std::unique_lock lock(state.mutex);
  for (;;) {
    state.wake.wait(lock, [&] { return state.stopping || !state.queue.empty(); });
    if (state.stopping) return;
    Job job = std::move(state.queue.front());
    state.queue.pop_front();
    // The mutex must be released before run takes the GIL. A Python thread inside hesk_set_handler
    // holds the GIL and waits for this mutex, so holding both here could deadlock.
    lock.unlock();
    run(job);
    lock.lock();
  }
}

// Called with the GIL held, so the interpreter is up.
void ensureDispatchThread(Dispatch& state) {
  // Starts at most one thread: joinable() stays true until the join, and stopping blocks a restart
  // after it.
  if (!state.thread.joinable() && !state.stopping) state.thread = std::thread(dispatchLoop);
}

}  // namespace

bool enqueueToPython(PortNumber port, QByteArray bytes) {
  Dispatch& state = dispatch();
  {
    std::lock_guard lock(state.mutex);
    // The handler is checked now and again in run. Bytes for a port unregistered in between are
    // dropped there.
    if (state.stopping || !state.handlers.contains(port)) return false;
    state.queue.push_back(BytesJob{port, std::move(bytes)});
  }
  state.wake.notify_one();
  return true;
}

void signalNewSession(PortMap ports) {
  Dispatch& state = dispatch();
  {
    std::lock_guard lock(state.mutex);
    // With no callbacks registered, the port map is discarded rather than queued.
    if (state.stopping || state.sessionCallbacks.empty()) return;
    state.queue.push_back(std::move(ports));
  }
  state.wake.notify_one();
}

bool hasPythonHandler(PortNumber port) {
  Dispatch& state = dispatch();
  std::lock_guard lock(state.mutex);
  return state.handlers.contains(port);
}

void stopPythonDispatch() {
  Dispatch& state = dispatch();
  {
    std::lock_guard lock(state.mutex);
    state.stopping = true;
    state.queue.clear();
  }
  state.wake.notify_one();
  // The join happens before the GIL is requested. A running job may be waiting for the GIL, so
  // holding it here would deadlock.
  if (state.thread.joinable()) state.thread.join();

  std::unordered_map<PortNumber, PyObject*> handlers;
  std::vector<PyObject*> callbacks;
  {
    std::lock_guard lock(state.mutex);
    // The references are swapped out under the mutex but released outside it. Releasing one can
    // run Python code that calls back into these functions and needs the mutex.
    handlers.swap(state.handlers);
    callbacks.swap(state.sessionCallbacks);
  }
  PyGILState_STATE gil = PyGILState_Ensure();
  for (auto& [port, handler] : handlers) Py_DECREF(handler);
  for (PyObject* callback : callbacks) Py_DECREF(callback);
  PyGILState_Release(gil);
}

}  // namespace hesk

extern "C" {

int hesk_init_messaging(void) {
  // Only creates the shared state; no thread starts until something registers.
  hesk::dispatch();
  return 0;
}

int hesk_enqueue(int64_t port, const uint8_t* data, size_t length) {
  // 0 when queued; 1 when the port has no handler or dispatch has stopped.
  return hesk::enqueueToPython(port, QByteArray(reinterpret_cast<const char*>(data), qsizetype(length))) ? 0 : 1;
}

void hesk_signal_new_session(size_t count, const char* const* keys, const int64_t* values) {
  hesk::PortMap ports;
  // keys and values must both hold count entries. Each key is copied into a std::string.
  for (size_t i = 0; i < count; ++i) ports.emplace_back(keys[i], values[i]);
  hesk::signalNewSession(std::move(ports));
}

// A null handler unregisters the port; a non-null one replaces any earlier handler. The earlier
// handler's reference is dropped after the mutex is released, for the same reason as in
// stopPythonDispatch.
void hesk_set_handler(int64_t port, void* handler) {
  hesk::Dispatch& state = hesk::dispatch();
  PyObject* previous = nullptr;
  {
    std::lock_guard lock(state.mutex);
    if (state.stopping) return;
    auto found = state.handlers.find(port);
    if (found != state.handlers.end()) {
      previous = found->second;
      state.handlers.erase(found);
    }
    if (handler) {
      Py_INCREF(static_cast<PyObject*>(handler));
      state.handlers.emplace(port, static_cast<PyObject*>(handler));
      hesk::ensureDispatchThread(state);
    }
  }
  Py_XDECREF(previous);
}

// Duplicates are not detected. A callable added twice is called twice per session and holds two
// references.
void hesk_add_session_restart_callback(void* callback) {
  hesk::Dispatch& state = hesk::dispatch();
  std::lock_guard lock(state.mutex);
  if (state.stopping) return;
  Py_INCREF(static_cast<PyObject*>(callback));
  state.sessionCallbacks.push_back(static_cast<PyObject*>(callback));
  hesk::ensureDispatchThread(state);
}

}  // extern "C"
