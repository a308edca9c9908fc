// TundelMsgpackEncoder: writes a Value as one MessagePack value in the
// smallest form the format allows, floats always as float 64, and the
// protocol's extension types 1 (date-time), 2 (time of day), 3 (duration).
// Read next: msgpack_decoder.h, packet.h.
#pragma once

#include "tundel/protocol/value.h"

#include <QByteArray>

namespace tundel {

class TundelMsgpackEncoder {
 public:
  // 1 for a date-time, 2 for a time of day, 3 for a duration; any other
  // value is printed as an unknown type and gives 0.
  static int extTypeForObject(const Value& object);
  // The extension payload text of a date-time, time of day or duration as
  // UTF-8 bytes; empty for any other value.
  static QByteArray encodeObject(const Value& object);

  // Appends the encoding of `value` to `out`. Throws ProtocolError when a
  // length cannot be expressed in MessagePack.
  static void encode(const Value& value, QByteArray& out);
  static QByteArray encode(const Value& value);

  // Writes an extension header and payload; a negative type is refused.
  static void writeExt(int type, const QByteArray& payload, QByteArray& out);
};

}  // namespace tundel
