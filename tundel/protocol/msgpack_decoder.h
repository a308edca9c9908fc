// TundelMsgpackDecoder: reads one MessagePack value into a Value, with the
// protocol's extension types. Malformed or truncated input is an error, never
// an over-read or an allocation sized by an unchecked declared length.
#pragma once

#include "tundel/protocol/value.h"

#include <QByteArray>

namespace tundel {

class TundelMsgpackDecoder {
 public:
  // Type 1: an ISO 8601 date-time; 2: "hour:minute"; 3: microseconds as a
  // decimal integer; any other type gives null. Throws ProtocolError when
  // the text of a known type cannot be read.
  static Value decodeObject(int extType, const QByteArray& bytes);

  // Decodes exactly one value filling the whole input. Throws ProtocolError
  // ("Invalid MessagePack format" for the reserved byte 0xc1).
  static Value decode(const char* data, size_t size);
  static Value decode(const QByteArray& bytes) { return decode(bytes.constData(), size_t(bytes.size())); }
};

}  // namespace tundel
