#include "tundel/protocol/msgpack_decoder.h"

#include "tundel/protocol/iso8601.h"
#include "tundel/protocol/protocol_error.h"
#include "tundel/protocol/protocol_limits.h"

#include <msgpack.hpp>

#include <charconv>
#include <optional>

namespace tundel {
namespace {

std::optional<int64_t> parseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Builds Values straight from the parser's events. Containers under
// construction sit on a stack, already inside the Value that will hold
// them; each finished value is handed to the container on top, or becomes
// the result.
class ValueBuilder : public msgpack::null_visitor {
 public:
  Value takeResult() { return std::move(result_); }
  const std::string& error() const { return error_; }

  bool visit_nil() { return deliver(Value()); }
  bool visit_boolean(bool v) { return deliver(Value(v)); }
  bool visit_positive_integer(uint64_t v) {
    // uint 64 above int64's range has no exact Value; keep the magnitude.
    if (v > static_cast<uint64_t>(INT64_MAX)) return deliver(Value(static_cast<double>(v)));
    return deliver(Value(static_cast<int64_t>(v)));
  }
  bool visit_negative_integer(int64_t v) { return deliver(Value(v)); }
  bool visit_float32(float v) { return deliver(Value(static_cast<double>(v))); }
  bool visit_float64(double v) { return deliver(Value(v)); }
  bool visit_str(const char* v, uint32_t size) {
    // Keys go straight into the map, never through a Value.
    if (!stack_.empty() && stack_.back().readingKey) return startEntry(stack_.back(), std::string_view(v, size));
    return deliver(Value(std::string_view(v, size)));
  }
  bool visit_bin(const char* v, uint32_t size) { return deliver(Value(Bytes(v, static_cast<qsizetype>(size)))); }
  bool visit_ext(const char* v, uint32_t size) {
    // The parser hands the type byte followed by the payload.
    if (size < 1) return fail("Invalid MessagePack format");
    const int type = static_cast<int8_t>(v[0]);
    try {
      return deliver(TundelMsgpackDecoder::decodeObject(type, QByteArray(v + 1, static_cast<qsizetype>(size - 1))));
    } catch (const ProtocolError& e) {
      return fail(e.what());
    }
  }

  bool start_array(uint32_t count) {
    if (count > ProtocolLimits::maxListItems)
      return fail("MessagePack list of " + std::to_string(count) + " items is over the limit of " +
                  std::to_string(ProtocolLimits::maxListItems));
    if (!enter()) return false;
    Frame& f = stack_.emplace_back(Frame{.container = Value(ValueList())});
    f.list = f.container.mutableList();
    f.list->reserve(std::min<size_t>(count, ProtocolLimits::maxReservedElements));
    return true;
  }
  bool end_array() { return leave(); }

  bool start_map(uint32_t count) {
    if (count > ProtocolLimits::maxMapKeys)
      return fail("MessagePack map of " + std::to_string(count) + " keys is over the limit of " +
                  std::to_string(ProtocolLimits::maxMapKeys));
    if (!enter()) return false;
    Frame& f = stack_.emplace_back(Frame{.container = Value(ValueMap())});
    f.map = f.container.mutableMap();
    f.map->reserve(std::min<size_t>(count, ProtocolLimits::maxReservedElements));
    return true;
  }
  bool start_map_key() {
    stack_.back().readingKey = true;
    stack_.back().slot = nullptr;
    return true;
  }
  bool start_map_value() { return true; }
  bool end_map_key() {
    // A key that was not a string was handed to deliver(); it must have
    // started the entry or failed.
    return stack_.back().slot || fail("Map key missing");
  }
  bool end_map() { return leave(); }

  void parse_error(size_t, size_t) { fail("Invalid MessagePack format"); }
  void insufficient_bytes(size_t, size_t) { fail("Unexpected end of MessagePack data"); }

 private:
  struct Frame {
    Value container;             // holds the only reference to its payload
    ValueList* list = nullptr;   // the payload, for a list
    ValueMap* map = nullptr;     // the payload, for a map
    Value* slot = nullptr;       // where the value of the current key goes
    bool readingKey = false;
    // One bit per key seen, by a cheap digest of the key: a key whose bit
    // is clear cannot repeat an earlier one and needs no lookup.
    uint64_t keyDigests = 0;
  };

  static uint64_t keyDigest(std::string_view key) {
    const size_t mix = key.size() * 31 + (key.empty() ? 0 : size_t(uint8_t(key.front())) * 7 + uint8_t(key.back()));
    return uint64_t(1) << (mix & 63);
  }

  // A repeated key replaces the earlier value in its place.
  bool startEntry(Frame& frame, std::string_view key) {
    const uint64_t digest = keyDigest(key);
    if (frame.keyDigests & digest) frame.slot = frame.map->find(key);
    if (!frame.slot) frame.slot = &frame.map->appendKey(key);
    frame.keyDigests |= digest;
    frame.readingKey = false;
    return true;
  }

  bool fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  bool enter() {
    if (stack_.size() >= ProtocolLimits::maxNestingDepth) return fail("MessagePack value is nested too deeply");
    return true;
  }

  bool leave() {
    Value finished = std::move(stack_.back().container);
    stack_.pop_back();
    return deliver(std::move(finished));
  }

  bool deliver(Value&& value) {
    if (stack_.empty()) {
      result_ = std::move(value);
      return true;
    }
    Frame& top = stack_.back();
    if (top.list) {
      top.list->push_back(std::move(value));
      return true;
    }
    if (top.readingKey) {
      if (auto i = value.asInt()) return startEntry(top, std::to_string(*i));
      return fail(std::string("Map keys must be strings, not ") + value.typeName());
    }
    *top.slot = std::move(value);
    return true;
  }

  std::vector<Frame> stack_;
  Value result_;
  std::string error_;
};

}  // namespace

Value TundelMsgpackDecoder::decodeObject(int extType, const QByteArray& bytes) {
  const std::string_view text(bytes.constData(), size_t(bytes.size()));
  switch (extType) {
    case 1: {
      if (auto dateTime = parseIsoDateTime(text)) return *dateTime;
      throw ProtocolError("Invalid date format: " + std::string(text));
    }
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

Value TundelMsgpackDecoder::decode(const char* data, size_t size) {
  if (size == 0) throw ProtocolError("Unexpected end of MessagePack data");
  ValueBuilder builder;
  size_t offset = 0;
  const bool parsed = msgpack::parse(data, size, offset, builder);
  if (!parsed) throw ProtocolError(builder.error().empty() ? "Invalid MessagePack format" : builder.error());
  if (offset != size) throw ProtocolError("Unexpected bytes after the MessagePack value");
  return builder.takeResult();
}

}  // namespace tundel
