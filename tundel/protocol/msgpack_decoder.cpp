/*
 * Decodes MessagePack bytes into Values with a forward-only cursor that never reads past the end
 * of the given buffer. decode runs one Reader over the whole input and requires that the value end
 * exactly at the end. Containers recurse through read with a depth count checked against
 * ProtocolLimits, and declared counts are checked before anything is reserved. Extension payloads
 * of types 1 to 3 become date-time, time-of-day and duration Values through decodeExtension, which
 * decodeObject also offers for a standalone payload.
 */
#include "tundel/protocol/msgpack_decoder.h"

#include "tundel/protocol/iso8601.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/protocol/protocol_limits.h"

#include <QtEndian>

#include <bit>
#include <charconv>
#include <optional>

namespace tundel {
namespace {

// Accepts an optional leading '+' and then only a whole decimal int64: "+42" gives 42, while "",
// "+", "4x" or an out-of-range number give nullopt.
std::optional<int64_t> parseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

Value decodeExtension(int extType, std::string_view text) {
  switch (extType) {
    case 1: {
      if (auto dateTime = parseIsoDateTime(text)) return *dateTime;
      throw ProtocolError("Invalid date format: " + std::string(text));
    }
    // Example "13:45:00": the hour is "13", and the minute text is cut at its next colon to "45".
    // Each part must parse and fit in int; no other range is checked.
    case 2: {
      const size_t colon = text.find(':');
      if (colon == std::string_view::npos) throw ProtocolError("Invalid time of day: " + std::string(text));
      std::string_view minutePart = text.substr(colon + 1);
      minutePart = minutePart.substr(0, minutePart.find(':'));
      auto hour = parseDecimal(text.substr(0, colon));
      auto minute = parseDecimal(minutePart);
      if (!hour || !minute || *hour < INT32_MIN || *hour > INT32_MAX || *minute < INT32_MIN || *minute > INT32_MAX)
        throw ProtocolError("Invalid time of day: " + std::string(text));
      return TimeOfDay{static_cast<int>(*hour), static_cast<int>(*minute)};
    }
    case 3: {
      if (auto micros = parseDecimal(text)) return Duration{*micros};
      throw ProtocolError("Invalid duration: " + std::string(text));
    }
    default: return Value();
  }
}

[[noreturn]] void truncated() { throw ProtocolError("Unexpected end of MessagePack data"); }

// Reads MessagePack straight into Values: one switch over the format byte,
// each container read where it is found. The recursion is as deep as the
// input's nesting, which the protocol limits bound before a level is entered.
class Reader {
 public:
  Reader(const char* data, size_t size) : at_(reinterpret_cast<const uint8_t*>(data)), end_(at_ + size) {}

  bool atEnd() const { return at_ == end_; }

  // Reads one value into `out`; `depth` counts the containers around it.
  void read(Value& out, size_t depth) {
    const uint8_t format = takeByte();
    // Positive fixint 0x00–0x7f is its own value; negative fixint 0xe0–0xff is the byte read as
    // int8, so 0xff gives -1.
    if (format <= 0x7f) return void(out = Value(int64_t(format)));
    if (format >= 0xe0) return void(out = Value(int64_t(int8_t(format))));
    // The fixed string, list and map forms carry their length in the low bits. These ranges do not
    // overlap, and everything left (0xc0–0xdf) goes to the switch.
    if (format >= 0xa0 && format <= 0xbf) return void(out = Value(takeText(format & 0x1f)));
    if (format >= 0x90 && format <= 0x9f) return readList(out, format & 0x0f, depth);
    if (format >= 0x80 && format <= 0x8f) return readMap(out, format & 0x0f, depth);
    switch (format) {
      case 0xc0: out = Value(); return;
      case 0xc2: out = Value(false); return;
      case 0xc3: out = Value(true); return;
      case 0xc4: return readBytes(out, takeBigEndian<uint8_t>());
      case 0xc5: return readBytes(out, takeBigEndian<uint16_t>());
      case 0xc6: return readBytes(out, takeBigEndian<uint32_t>());
      case 0xc7: return readExtension(out, takeBigEndian<uint8_t>());
      case 0xc8: return readExtension(out, takeBigEndian<uint16_t>());
      case 0xc9: return readExtension(out, takeBigEndian<uint32_t>());
      case 0xca: out = Value(double(std::bit_cast<float>(takeBigEndian<uint32_t>()))); return;
      case 0xcb: out = Value(std::bit_cast<double>(takeBigEndian<uint64_t>())); return;
      case 0xcc: out = Value(int64_t(takeBigEndian<uint8_t>())); return;
      case 0xcd: out = Value(int64_t(takeBigEndian<uint16_t>())); return;
      case 0xce: out = Value(int64_t(takeBigEndian<uint32_t>())); return;
      case 0xcf: {
        // uint 64 above int64's range has no exact Value; keep the magnitude.
        const uint64_t v = takeBigEndian<uint64_t>();
        out = v > uint64_t(INT64_MAX) ? Value(double(v)) : Value(int64_t(v));
        return;
      }
      case 0xd0: out = Value(int64_t(int8_t(takeBigEndian<uint8_t>()))); return;
      case 0xd1: out = Value(int64_t(int16_t(takeBigEndian<uint16_t>()))); return;
      case 0xd2: out = Value(int64_t(int32_t(takeBigEndian<uint32_t>()))); return;
      case 0xd3: out = Value(int64_t(takeBigEndian<uint64_t>())); return;
      case 0xd4: return readExtension(out, 1);
      case 0xd5: return readExtension(out, 2);
      case 0xd6: return readExtension(out, 4);
      case 0xd7: return readExtension(out, 8);
      case 0xd8: return readExtension(out, 16);
      case 0xd9: out = Value(takeText(takeBigEndian<uint8_t>())); return;
      case 0xda: out = Value(takeText(takeBigEndian<uint16_t>())); return;
      case 0xdb: out = Value(takeText(takeBigEndian<uint32_t>())); return;
      case 0xdc: return readList(out, takeBigEndian<uint16_t>(), depth);
      case 0xdd: return readList(out, takeBigEndian<uint32_t>(), depth);
      case 0xde: return readMap(out, takeBigEndian<uint16_t>(), depth);
      case 0xdf: return readMap(out, takeBigEndian<uint32_t>(), depth);
      default: throw ProtocolError("Invalid MessagePack format");  // 0xc1, reserved
    }
  }

 private:
  uint8_t takeByte() {
    if (at_ == end_) truncated();
    return *at_++;
  }
  // The remaining length is compared before the pointer moves, so a declared length larger than
  // the input throws instead of reading past end_. Nothing is allocated from the declared size.
  const uint8_t* take(size_t n) {
    if (size_t(end_ - at_) < n) truncated();
    const uint8_t* taken = at_;
    at_ += n;
    return taken;
  }
  template <typename T>
  T takeBigEndian() {
    return qFromBigEndian<T>(take(sizeof(T)));
  }
  // The view points into the input buffer; for text Values the Value string constructor copies it.
  std::string_view takeText(size_t n) { return {reinterpret_cast<const char*>(take(n)), n}; }

  void readBytes(Value& out, size_t n) {
    const std::string_view bytes = takeText(n);
    out = Value(Bytes(bytes.data(), qsizetype(n)));
  }

  // The type byte comes first and is signed, so 0xff is type -1. The fixext forms pass their fixed
  // payload size.
  void readExtension(Value& out, size_t n) {
    const int type = int8_t(takeByte());
    out = decodeExtension(type, takeText(n));
  }

  // depth is that of the container being entered, and the top-level one is 0; with maxNestingDepth
  // 512, levels 0 to 511 are allowed and the next throws.
  static void enter(size_t depth) {
    if (depth >= ProtocolLimits::maxNestingDepth) throw ProtocolError("MessagePack value is nested too deeply");
  }

  void readList(Value& out, size_t count, size_t depth) {
    if (count > ProtocolLimits::maxListItems)
      throw ProtocolError("MessagePack list of " + std::to_string(count) + " items is over the limit of " +
                          std::to_string(ProtocolLimits::maxListItems));
    enter(depth);
    out = Value(ValueList());
    ValueList& list = *out.mutableList();
    // The count is checked before anything is reserved, and the reserve is capped. A declared list
    // of 1,000,000 items backed by a few bytes therefore reserves only 1024 slots before it throws
    // for truncation.
    list.reserve(std::min<size_t>(count, ProtocolLimits::maxReservedElements));
    for (size_t i = 0; i < count; ++i) read(list.emplace_back(), depth + 1);
  }

  void readMap(Value& out, size_t count, size_t depth) {
    if (count > ProtocolLimits::maxMapKeys)
      throw ProtocolError("MessagePack map of " + std::to_string(count) + " keys is over the limit of " +
                          std::to_string(ProtocolLimits::maxMapKeys));
    enter(depth);
    out = Value(ValueMap());
    ValueMap& map = *out.mutableMap();
    map.reserve(std::min<size_t>(count, ProtocolLimits::maxReservedElements));
    // One bit per key seen, by a cheap digest of the key: a key whose bit is
    // clear cannot repeat an earlier one and needs no lookup.
    uint64_t digests = 0;
    // Holds a key that cannot be viewed in the input (an integer, or a string in a longer form),
    // because the returned view must point at storage that lasts through the lookup.
    std::string heldKey;
    for (size_t i = 0; i < count; ++i) {
      const std::string_view key = readKey(heldKey, depth + 1);
      const uint64_t digest = keyDigest(key);
      // A repeated key replaces the earlier value in its place.
      Value* slot = (digests & digest) ? map.find(key) : nullptr;
      // A set bit may come from a different key with the same digest. find then returns null and
      // the key is added as new, so a key is merged only when find confirms an equal one.
      if (!slot) slot = &map.appendKey(key);
      digests |= digest;
      read(*slot, depth + 1);
    }
  }

  // A key is a string, or an integer taken as its decimal text. A short
  // string is read where it lies; any other key is kept in `heldKey`.
  std::string_view readKey(std::string& heldKey, size_t depth) {
    // Peeks without consuming, so other formats can fall through to a full read; the end check
    // keeps the peek inside the buffer.
    if (at_ != end_) {
      const uint8_t format = *at_;
      if (format >= 0xa0 && format <= 0xbf) {
        ++at_;
        return takeText(format & 0x1f);
      }
      if (format == 0xd9) {
        ++at_;
        return takeText(takeBigEndian<uint8_t>());
      }
    }
    Value key;
    // Any other form is decoded as a whole Value at this depth, so a list used as a key is still
    // depth-checked before it is refused. Integer 5 becomes the key "5".
    read(key, depth);
    if (const std::string* text = key.asString()) heldKey = *text;
    else if (const int64_t* number = key.asInt()) heldKey = std::to_string(*number);
    else throw ProtocolError(std::string("Map keys must be strings, not ") + key.typeName());
    return heldKey;
  }

  // Picks one of 64 bits from the key's length and its first and last bytes. Example "id": 2*31 +
  // 105*7 + 100 = 897, and 897 & 63 = 1, so bit 1.
  static uint64_t keyDigest(std::string_view key) {
    const size_t mix = key.size() * 31 + (key.empty() ? 0 : size_t(uint8_t(key.front())) * 7 + uint8_t(key.back()));
    return uint64_t(1) << (mix & 63);
  }

  const uint8_t* at_;
  const uint8_t* end_;
};

}  // namespace

Value TundelMsgpackDecoder::decodeObject(int extType, const QByteArray& bytes) {
  return decodeExtension(extType, std::string_view(bytes.constData(), size_t(bytes.size())));
}

Value TundelMsgpackDecoder::decode(const char* data, size_t size) {
  Reader reader(data, size);
  Value result;
  reader.read(result, 0);
  // A valid value followed by extra bytes is refused, so the input must hold exactly one value.
  if (!reader.atEnd()) throw ProtocolError("Unexpected bytes after the MessagePack value");
  return result;
}

}  // namespace tundel
