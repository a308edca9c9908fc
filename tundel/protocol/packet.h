// Packets: the unit every channel carries. The first byte is the type: 0 for
// a protocol message (the msgpack envelope follows), 1 for a data-channel
// frame (a little-endian 32-bit channel id and the payload follow).
#pragma once

#include "tundel/protocol/message.h"

#include <QByteArray>

#include <cstdint>

namespace tundel {

enum class PacketType : uint8_t { message = 0, dataFrame = 1 };

// Byte 0 followed by the encoding of [code, body].
QByteArray encodeMessagePacket(const Message& message);
// Reads a packet of type 0. Throws ProtocolError when the packet is empty,
// of another type, not msgpack, not a list, or not a known message.
Message decodeMessagePacket(const QByteArray& packet);

// Byte 1, the channel id (little-endian) and the payload.
QByteArray encodeDataFramePacket(uint32_t channelId, const QByteArray& payload);

struct DataFrame {
  uint32_t channelId = 0;
  QByteArray payload;
};
// Reads a packet of type 1; throws ProtocolError when it is shorter than
// its header or of another type.
DataFrame decodeDataFramePacket(const QByteArray& packet);

}  // namespace tundel
