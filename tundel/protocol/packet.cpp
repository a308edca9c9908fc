/*
 * Frames messages and data-channel payloads as packets whose first byte selects the kind. Messages
 * go through the msgpack encoder and decoder as a list. Data frames carry a raw payload behind a
 * 4-byte channel id.
 */
#include "tundel/protocol/packet.h"

#include "tundel/protocol/msgpack_decoder.h"
#include "tundel/protocol/msgpack_encoder.h"
#include "tundel/protocol/protocol_error.h"

#include <QtEndian>

namespace tundel {

QByteArray encodeMessagePacket(const Message& message) {
  QByteArray packet;
  packet.append(static_cast<char>(PacketType::message));
  TundelMsgpackEncoder::encode(Value(message.toList()), packet);
  return packet;
}

Message decodeMessagePacket(const QByteArray& packet) {
  if (packet.isEmpty() || static_cast<uint8_t>(packet[0]) != static_cast<uint8_t>(PacketType::message))
    throw ProtocolError("Not a message packet");
  // The msgpack value must fill everything after the type byte exactly.
  const Value value = TundelMsgpackDecoder::decode(packet.constData() + 1, size_t(packet.size() - 1));
  const ValueList* list = value.asList();
  if (!list) throw ProtocolError(std::string("A message must be a list, not ") + value.typeName());
  return Message::fromList(*list);
}

QByteArray encodeDataFramePacket(uint32_t channelId, const QByteArray& payload) {
  QByteArray packet(5, Qt::Uninitialized);
  packet[0] = static_cast<char>(PacketType::dataFrame);
  // Channel 2 gives the header 01 02 00 00 00.
  qToLittleEndian<quint32>(channelId, packet.data() + 1);
  packet.append(payload);
  return packet;
}

DataFrame decodeDataFramePacket(const QByteArray& packet) {
  if (packet.size() < 5 || static_cast<uint8_t>(packet[0]) != static_cast<uint8_t>(PacketType::dataFrame))
    throw ProtocolError("Malformed data-channel frame");
  // A packet of exactly 5 bytes gives an empty payload.
  return {qFromLittleEndian<quint32>(packet.constData() + 1), packet.mid(5)};
}

}  // namespace tundel
