// Converts JSON text into a Value; integral numbers become integers.
#pragma once

#include "tundel/protocol/value.h"

#include <QByteArray>

namespace tundel {

// Parses JSON text; throws ProtocolError with the parser's message when the
// text is not valid JSON.
Value valueFromJsonText(const QByteArray& text);

}  // namespace tundel
