/* The runtime host's native interface: the C operations the client (and the
   native host) call, and that the built-in Python module is written against.
   Every function is safe to call from any thread; none of them waits for the
   Python interpreter's lock. Read next: README.md (the Python side). */
#ifndef HESK_BRIDGE_H
#define HESK_BRIDGE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Prepares the port table; 0 on success. Repeated calls are harmless. */
int hesk_init_messaging(void);

/* Hands a copy of `length` bytes to the Python handler registered for
   `port`. Returns 0 when a handler took it, non-zero when none is
   registered. The handler runs later, on the host's dispatch thread. */
int hesk_enqueue(int64_t port, const uint8_t* data, size_t length);

/* Tells the Python program that a new client session uses these ports; each
   registered session-restart callback receives them as a dict. */
void hesk_signal_new_session(size_t count, const char* const* keys, const int64_t* values);

/* Non-zero once a program run has started the interpreter in this process. */
int hesk_is_python_initialized(void);

/* Ends the process at once with `code`, after flushing the C streams. */
void hesk_hard_exit(int code);

/* --- For the built-in module (bridge_module.c) --- */

/* Delivers bytes sent by Python to the client's receive port `port`.
   Returns 0 when the port is open, non-zero otherwise. */
int hesk_post_to_port(int64_t port, const char* data, size_t length);

/* Makes `handler` (a callable, a new reference is taken) the receiver of
   what the client enqueues for `port`; NULL removes it. Needs the GIL. */
void hesk_set_handler(int64_t port, void* handler);

/* Adds a callback that receives the port map of each new client session.
   A new reference is taken. Needs the GIL. */
void hesk_add_session_restart_callback(void* callback);

/* Creates the built-in module "hesk_bridge"; registered with the interpreter
   before it starts. */
void* hesk_bridge_module_init(void);

#ifdef __cplusplus
}
#endif

#endif
