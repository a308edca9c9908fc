/*
 * Structural equality and hashing of Value trees. Both functions switch on the value's type,
 * recurse through lists and maps, and hand controls to Control's own operator== and hash(). A type
 * mismatch ends the comparison at once. The hash starts from a seed derived from the type, and
 * each case then mixes in its payload.
 */
#include "tundel/models/deep_equality.h"

#include "tundel/models/control.h"

#include <functional>

namespace tundel {

bool deepEquals(const Value& a, const Value& b) {
  // Values of different types never compare equal, so Int 1 and Double 1.0 differ here.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Value::Type::Control: return **a.asControl() == **b.asControl();
    case Value::Type::List: {
      const ValueList& x = *a.asList();
      const ValueList& y = *b.asList();
      // The same container on both sides is equal without walking it.
      if (&x == &y) return true;
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); ++i)
        if (!deepEquals(x[i], y[i])) return false;
      return true;
    }
    case Value::Type::Map: {
      const ValueMap& x = *a.asMap();
      const ValueMap& y = *b.asMap();
      if (&x == &y) return true;
      if (x.size() != y.size()) return false;
      // The sizes are equal, so ix advances in step with iy and never runs past the end of x.
      auto ix = x.begin();
      for (auto iy = y.begin(); iy != y.end(); ++ix, ++iy)
        if (ix->first != iy->first || !deepEquals(ix->second, iy->second)) return false;
      return true;
    }
    default: return a == b;
  }
}

size_t deepHash(const Value& value) {
  // Seeding with the type keeps values of different types apart even when their payloads hash
  // alike, such as an empty list and an empty map.
  size_t h = static_cast<size_t>(value.type()) * 0x9e3779b97f4a7c15ull;
  switch (value.type()) {
    case Value::Type::Null: break;
    case Value::Type::Bool: h ^= std::hash<bool>()(*value.asBool()); break;
    case Value::Type::Int: h ^= std::hash<int64_t>()(*value.asInt()); break;
    case Value::Type::Double: h ^= std::hash<double>()(*value.asDouble()); break;
    case Value::Type::String: h ^= std::hash<std::string>()(*value.asString()); break;
    case Value::Type::Bytes: h ^= std::hash<std::string_view>()(std::string_view(value.asBytes()->constData(), value.asBytes()->size())); break;
    case Value::Type::List:
      // Folding with h * 31 makes the hash depend on item order, as deepEquals does.
      for (const Value& item : *value.asList()) h = h * 31 + deepHash(item);
      break;
    case Value::Type::Map:
      for (const auto& [key, item] : *value.asMap()) h = h * 31 + (std::hash<std::string>()(key) ^ deepHash(item));
      break;
    case Value::Type::DateTime: h ^= std::hash<int64_t>()(value.asDateTime()->microsecondsSinceEpoch); break;
    // Hour and minute are combined into one number, e.g. 10:20 gives 620.
    case Value::Type::TimeOfDay: h ^= std::hash<int>()(value.asTimeOfDay()->hour * 60 + value.asTimeOfDay()->minute); break;
    case Value::Type::Duration: h ^= std::hash<int64_t>()(value.asDuration()->microseconds); break;
    case Value::Type::Control: h ^= (*value.asControl())->hash(); break;
  }
  return h;
}

}  // namespace tundel
