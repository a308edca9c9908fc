// What the client sends to Python: bytes for a port whose handler Python
// registered, and session signals. Senders only queue under a plain mutex;
// one dispatch thread takes the interpreter's lock and calls the handlers in
// queue order, so the client's UI thread never waits for Python.
// Read next: python_runtime.h.
#pragma once

#include "hesk_bridge/receive_ports.h"

#include <QByteArray>

#include <string>
#include <utility>
#include <vector>

namespace hesk {

using PortMap = std::vector<std::pair<std::string, PortNumber>>;

// Queues the bytes for the port's Python handler; false when it has none.
bool enqueueToPython(PortNumber port, QByteArray bytes);
// Queues the port map for every session-restart callback.
void signalNewSession(PortMap ports);
// Whether Python registered a handler for the port.
bool hasPythonHandler(PortNumber port);

// Stops the dispatch thread and drops every handler and callback; the
// interpreter's finalisation calls it. Needs the GIL to be free on entry;
// returns holding nothing.
void stopPythonDispatch();

}  // namespace hesk
