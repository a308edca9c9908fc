/*
 * Implements Value, a variant holding null, scalars, text, bytes, lists, maps, date-time kinds or
 * a control. Strings of up to 15 bytes are stored inline. Longer strings, bytes, lists and maps
 * live in pool-allocated payloads held by shared_ptr, which several Values may share. Readers get
 * typed pointers that are null on a kind mismatch, or to-conversions with a fallback. Writers go
 * through mutableList and mutableMap, which first copy a shared payload.
 */
#include "tundel/protocol/value.h"

#include <cmath>
#include <cstdio>

namespace tundel {

const Value& nullValue() {
  // One shared null, returned by reference from lookups that find nothing, so they need not create
  // a Value.
  static const Value null;
  return null;
}

namespace {
// Strings up to this length live in std::string's own buffer with
// libstdc++ (libc++ holds more); a longer limit would only cost speed.
constexpr size_t kInlineStringCapacity = 15;

template <typename T, typename... Args>
std::shared_ptr<T> makePayload(Args&&... args) {
  return std::allocate_shared<T>(detail::PoolAllocator<T>(), std::forward<Args>(args)...);
}
}  // namespace

// The string is built in its alternative's place: decoding builds thousands.
Value::Value(std::string_view s)
    : data_([&]() -> decltype(data_) {
        // Example: "hello" (5 bytes) is stored in place, while a 16-byte string gets a shared
        // payload.
        if (s.size() <= kInlineStringCapacity) return decltype(data_)(std::in_place_index<kInlineString>, s);
        return makePayload<const std::string>(s);
      }()) {}
Value::Value(std::string s)
    : data_([&]() -> decltype(data_) {
        if (s.size() <= kInlineStringCapacity)
          return decltype(data_)(std::in_place_index<kInlineString>, std::move(s));
        return makePayload<const std::string>(std::move(s));
      }()) {}
Value::Value(Bytes b) : data_(makePayload<const Bytes>(std::move(b))) {}
Value::Value(ValueList l) : data_(makePayload<ValueList>(std::move(l))) {}
Value::Value(ValueMap m) : data_(makePayload<ValueMap>(std::move(m))) {}
Value::Value(std::shared_ptr<Control> c) : data_(std::move(c)) {
  // A null control pointer becomes a Null Value, so a Control-typed Value always holds an object.
  if (!std::get<std::shared_ptr<Control>>(data_)) data_ = std::monostate{};
}

const std::string* Value::asString() const {
  // A String has two alternatives, inline and shared, and both are checked.
  if (auto inlined = std::get_if<kInlineString>(&data_)) return inlined;
  auto p = std::get_if<std::shared_ptr<const std::string>>(&data_);
  return p ? p->get() : nullptr;
}
const Bytes* Value::asBytes() const {
  auto p = std::get_if<std::shared_ptr<const Bytes>>(&data_);
  return p ? p->get() : nullptr;
}
const ValueList* Value::asList() const {
  auto p = std::get_if<std::shared_ptr<ValueList>>(&data_);
  return p ? p->get() : nullptr;
}
const ValueMap* Value::asMap() const {
  auto p = std::get_if<std::shared_ptr<ValueMap>>(&data_);
  return p ? p->get() : nullptr;
}

// Everything runs on the UI thread, so the use count is a reliable test of
// whether another copy can see the payload.
ValueList* Value::mutableList() {
  auto p = std::get_if<std::shared_ptr<ValueList>>(&data_);
  if (!p) return nullptr;
  // Copy on write: with a use count of 2 the list is copied, so another Value holding the old
  // payload keeps seeing it unchanged.
  if (p->use_count() > 1) *p = makePayload<ValueList>(**p);
  return p->get();
}
ValueMap* Value::mutableMap() {
  auto p = std::get_if<std::shared_ptr<ValueMap>>(&data_);
  if (!p) return nullptr;
  if (p->use_count() > 1) *p = makePayload<ValueMap>(**p);
  return p->get();
}

bool Value::toBool(bool fallback) const {
  if (auto b = asBool()) return *b;
  return fallback;
}
int64_t Value::toInt(int64_t fallback) const {
  if (auto i = asInt()) return *i;
  // A double is truncated toward zero when it is finite and below 9.2e18 in magnitude, which keeps
  // the cast inside int64. So 2.9 gives 2 and -2.9 gives -2, while NaN or 1e19 gives the fallback.
  if (auto d = asDouble(); d && std::isfinite(*d) && std::abs(*d) < 9.2e18) return static_cast<int64_t>(*d);
  return fallback;
}
double Value::toDouble(double fallback) const {
  if (auto d = asDouble()) return *d;
  if (auto i = asInt()) return static_cast<double>(*i);
  return fallback;
}
std::string Value::toString(std::string fallback) const {
  if (auto s = asString()) return *s;
  return fallback;
}

const Value& Value::operator[](std::string_view key) const {
  // A non-map Value gives the shared null.
  if (auto m = asMap()) return (*m)[key];
  return nullValue();
}

const char* Value::typeName() const {
  static constexpr const char* names[] = {"Null", "bool",     "int",       "double",   "String", "Uint8List",
                                          "List", "Map",      "DateTime",  "TimeOfDay", "Duration", "Control"};
  // The name is picked by the type's numeric position, so this table must follow the order of the
  // Type enumerators.
  return names[static_cast<size_t>(type())];
}

namespace {

void appendDebug(std::string& out, const Value& v);

std::string formatDouble(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  // Prefer the shortest form that reads back the same.
  for (int precision = 1; precision <= 17; ++precision) {
    char shorter[32];
    std::snprintf(shorter, sizeof shorter, "%.*g", precision, d);
    if (std::strtod(shorter, nullptr) == d) {
      std::string s = shorter;
      if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
      return s;
    }
  }
  // Reached only when no precision reads back the same.
  return buf;
}

void appendDebug(std::string& out, const Value& v) {
  switch (v.type()) {
    case Value::Type::Null: out += "null"; break;
    case Value::Type::Bool: out += *v.asBool() ? "true" : "false"; break;
    case Value::Type::Int: out += std::to_string(*v.asInt()); break;
    case Value::Type::Double: out += formatDouble(*v.asDouble()); break;
    case Value::Type::String: out += *v.asString(); break;
    case Value::Type::Bytes: out += "[" + std::to_string(v.asBytes()->size()) + " bytes]"; break;
    case Value::Type::List: {
      out += '[';
      bool first = true;
      for (const Value& item : *v.asList()) {
        if (!first) out += ", ";
        first = false;
        appendDebug(out, item);
      }
      out += ']';
      break;
    }
    case Value::Type::Map: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : *v.asMap()) {
        if (!first) out += ", ";
        first = false;
        out += key;
        out += ": ";
        appendDebug(out, item);
      }
      out += '}';
      break;
    }
    case Value::Type::DateTime: out += "DateTime(" + std::to_string(v.asDateTime()->microsecondsSinceEpoch) + "us)"; break;
    case Value::Type::TimeOfDay:
      out += "TimeOfDay(" + std::to_string(v.asTimeOfDay()->hour) + ":" + std::to_string(v.asTimeOfDay()->minute) + ")";
      break;
    case Value::Type::Duration: out += "Duration(" + std::to_string(v.asDuration()->microseconds) + "us)"; break;
    case Value::Type::Control: out += "Control"; break;
  }
}

}  // namespace

std::string Value::debugString() const {
  std::string out;
  appendDebug(out, *this);
  return out;
}

bool operator==(const Value& a, const Value& b) {
  // Values are equal only when their kinds match, so int 1 and double 1.0 differ.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Value::Type::String: return *a.asString() == *b.asString();
    case Value::Type::Bytes: return *a.asBytes() == *b.asBytes();
    case Value::Type::List: return *a.asList() == *b.asList();
    case Value::Type::Map: return *a.asMap() == *b.asMap();
    // The payload kinds above compare content, since comparing their shared_ptrs inside the
    // variant would compare addresses. The remaining kinds use variant equality, so two Controls
    // are equal only when they are the same object.
    default: return a.data_ == b.data_;
  }
}

}  // namespace tundel
