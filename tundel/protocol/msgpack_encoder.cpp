/*
 * Serialises Values as MessagePack by appending to a caller's QByteArray through msgpack-cxx's
 * packer. pack walks the value recursively and writes scalars, strings, bytes, lists and maps with
 * length checks. Doubles are written as float 64 by hand. Every other type becomes an extension
 * whose type and payload come from extTypeForObject and encodeObject. writeExt offers the
 * extension form on its own.
 */
#include "tundel/protocol/msgpack_encoder.h"

#include "tundel/protocol/iso8601.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/protocol/protocol_limits.h"
#include "ui/foundation/debug_print.h"

#include <QtEndian>

#include <msgpack/pack.hpp>

namespace tundel {
namespace {

// Lets msgpack-cxx's packer append straight into a QByteArray.
struct ByteArrayWriter {
  QByteArray& out;
  // Each chunk the packer emits is appended to out in call order.
  void write(const char* data, size_t size) { out.append(data, static_cast<qsizetype>(size)); }
};

using Packer = msgpack::packer<ByteArrayWriter>;

// msgpack-cxx writes integral doubles as integers; the protocol wants every
// float as float 64, so this form is written by hand.
void packFloat64(ByteArrayWriter& writer, double d) {
  // One format byte and then the 8-byte big-endian IEEE value, so 1.0 becomes cb 3f f0 00 00 00 00
  // 00 00.
  char buf[9];
  buf[0] = static_cast<char>(0xcb);
  qToBigEndian(d, buf + 1);
  writer.write(buf, sizeof buf);
}

// A length above maxMsgpackLength throws the given message; anything at or below fits the uint32
// the packer's length arguments take.
uint32_t checkedLength(size_t length, const char* error) {
  if (length > ProtocolLimits::maxMsgpackLength) throw ProtocolError(error);
  return static_cast<uint32_t>(length);
}

void writeExtTo(Packer& packer, int type, const QByteArray& payload) {
  // After this check the type is written as a signed byte.
  if (type < 0) throw ProtocolError("Negative ext type is reserved");
  const uint32_t length = checkedLength(size_t(payload.size()), "Size must be at most 0xFFFFFFFF");
  packer.pack_ext(length, static_cast<int8_t>(type));
  packer.pack_ext_body(payload.constData(), length);
}

void pack(ByteArrayWriter& writer, Packer& packer, const Value& value) {
  switch (value.type()) {
    case Value::Type::Null: packer.pack_nil(); return;
    case Value::Type::Bool: *value.asBool() ? packer.pack_true() : packer.pack_false(); return;
    case Value::Type::Int: packer.pack_int64(*value.asInt()); return;
    case Value::Type::Double: packFloat64(writer, *value.asDouble()); return;
    case Value::Type::String: {
      const std::string& s = *value.asString();
      const uint32_t length = checkedLength(s.size(), "String is too long to be serialized with msgpack.");
      packer.pack_str(length);
      packer.pack_str_body(s.data(), length);
      return;
    }
    case Value::Type::Bytes: {
      const Bytes& b = *value.asBytes();
      const uint32_t length = checkedLength(size_t(b.size()), "Data is too long to be serialized with msgpack.");
      packer.pack_bin(length);
      packer.pack_bin_body(b.constData(), length);
      return;
    }
    case Value::Type::List: {
      const ValueList& list = *value.asList();
      packer.pack_array(checkedLength(list.size(), "Array is too big to be serialized with msgpack"));
      for (const Value& item : list) pack(writer, packer, item);
      return;
    }
    case Value::Type::Map: {
      const ValueMap& map = *value.asMap();
      packer.pack_map(checkedLength(map.size(), "Map is too big to be serialized with msgpack"));
      for (const auto& [key, item] : map) {
        packer.pack_str(static_cast<uint32_t>(key.size()));
        packer.pack_str_body(key.data(), static_cast<uint32_t>(key.size()));
        pack(writer, packer, item);
      }
      return;
    }
    default:
      // Any type without a case above, a Control included, ends up here. For those,
      // extTypeForObject prints a debug line, and the result is extension type 0 with an empty
      // payload.
      writeExtTo(packer, TundelMsgpackEncoder::extTypeForObject(value), TundelMsgpackEncoder::encodeObject(value));
      return;
  }
}

}  // namespace

int TundelMsgpackEncoder::extTypeForObject(const Value& object) {
  switch (object.type()) {
    case Value::Type::DateTime: return 1;
    case Value::Type::TimeOfDay: return 2;
    case Value::Type::Duration: return 3;
    default:
      ui::debugPrint(std::string("TundelMsgpackEncoder: unknown type: ") + object.typeName() + ": " +
                     object.debugString());
      return 0;
  }
}

QByteArray TundelMsgpackEncoder::encodeObject(const Value& object) {
  switch (object.type()) {
    case Value::Type::DateTime: return QByteArray::fromStdString(formatIsoDateTime(*object.asDateTime()));
    case Value::Type::TimeOfDay:
      // The text has no padding: hour 9, minute 5 gives "9:5", which type 2 decoding reads back.
      return QByteArray::number(object.asTimeOfDay()->hour) + ':' + QByteArray::number(object.asTimeOfDay()->minute);
    // For example, a duration of 1.5 s is the text "1500000".
    case Value::Type::Duration: return QByteArray::number(static_cast<qlonglong>(object.asDuration()->microseconds));
    default: return {};
  }
}

// Appends after whatever out already holds; packet encoding relies on this to keep its type byte
// first.
void TundelMsgpackEncoder::encode(const Value& value, QByteArray& out) {
  ByteArrayWriter writer{out};
  Packer packer(writer);
  pack(writer, packer, value);
}

QByteArray TundelMsgpackEncoder::encode(const Value& value) {
  QByteArray out;
  encode(value, out);
  return out;
}

void TundelMsgpackEncoder::writeExt(int type, const QByteArray& payload, QByteArray& out) {
  ByteArrayWriter writer{out};
  Packer packer(writer);
  writeExtTo(packer, type, payload);
}

}  // namespace tundel
