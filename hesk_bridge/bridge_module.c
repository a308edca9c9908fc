/* The built-in module "hesk_bridge" that Python programs import: send bytes
   to one of the client's ports, register a handler for a port, register for
   session restarts. Documented for Python authors in README.md. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "hesk_bridge/hesk_bridge.h"

/* Parses the port as a long long and the data as any object supporting the buffer protocol; once
   parsing succeeds, the buffer must be released on every path. */
static PyObject* bridge_send(PyObject* self, PyObject* args) {
  (void)self;
  long long port;
  Py_buffer data;
  if (!PyArg_ParseTuple(args, "Ly*:send", &port, &data)) return NULL;
  int result;
  /* The post copies the bytes; other Python threads run meanwhile. */
  Py_BEGIN_ALLOW_THREADS
  result = hesk_post_to_port((int64_t)port, (const char*)data.buf, (size_t)data.len);
  Py_END_ALLOW_THREADS
  PyBuffer_Release(&data);
  /* True only when hesk_post_to_port returned 0. */
  return PyBool_FromLong(result == 0);
}

static PyObject* bridge_register_handler(PyObject* self, PyObject* args) {
  (void)self;
  long long port;
  PyObject* handler;
  if (!PyArg_ParseTuple(args, "LO:register_handler", &port, &handler)) return NULL;
  /* None is allowed and later becomes NULL, which removes the port's handler; any other
     non-callable is refused before the bridge is touched. */
  if (handler != Py_None && !PyCallable_Check(handler)) {
    PyErr_SetString(PyExc_TypeError, "register_handler: the handler must be callable or None");
    return NULL;
  }
  /* Still runs with the interpreter lock held, which hesk_set_handler requires. */
  hesk_set_handler((int64_t)port, handler == Py_None ? NULL : handler);
  Py_RETURN_NONE;
}

/* Registered as METH_O, so the callback arrives as the single argument with no tuple parsing;
   there is no None form to remove a callback. */
static PyObject* bridge_register_session_restart(PyObject* self, PyObject* callback) {
  (void)self;
  if (!PyCallable_Check(callback)) {
    PyErr_SetString(PyExc_TypeError, "register_session_restart: the callback must be callable");
    return NULL;
  }
  hesk_add_session_restart_callback(callback);
  Py_RETURN_NONE;
}

/* The table ends with an all-NULL entry, which marks its end for the interpreter. */
static PyMethodDef bridge_methods[] = {
    {"send", bridge_send, METH_VARARGS,
     "send(port, data) -> bool\n\nSends a copy of the bytes to the client's port; False when it is not open."},
    {"register_handler", bridge_register_handler, METH_VARARGS,
     "register_handler(port, handler)\n\nhandler(data: bytes) receives what the client sends to port, in order,\n"
     "on the bridge's dispatch thread. None removes the handler."},
    {"register_session_restart", bridge_register_session_restart, METH_O,
     "register_session_restart(callback)\n\ncallback(ports: dict) receives the port map of each new client session."},
    {NULL, NULL, 0, NULL},
};

/* An m_size of -1 means the module keeps no per-module state. */
static struct PyModuleDef bridge_module = {
    PyModuleDef_HEAD_INIT, "hesk_bridge", "The client's in-process message ports.", -1, bridge_methods,
    NULL, NULL, NULL, NULL,
};

/* Returns the new module object, or NULL with a Python error set when creation fails. */
void* hesk_bridge_module_init(void) { return PyModule_Create(&bridge_module); }
