/*
 * Hashes and prints control keys, and decodes a key from its wire value, where a tagged map picks
 * the key's kind.
 */
#include "tundel/models/control_key.h"

#include "tundel/models/deep_equality.h"
#include "tundel/utils/decode_error.h"

namespace tundel {

size_t ControlKey::hash() const { return deepHash(value_); }

std::string ControlKey::toString() const { return value_.toString(value_.debugString()); }

std::optional<ControlKey> parseKey(const Value& value) {
  if (value.isNull()) return std::nullopt;
  const ValueMap* map = value.asMap();
  // A map without "_type", or any value that is not a map, becomes a value key of the whole value.
  if (!map || !map->contains("_type")) return controlValueKey(value);
  const Value& type = (*map)["_type"];
  if (type == Value("value")) return controlValueKey((*map)["value"]);
  if (type == Value("scroll")) return controlScrollKey((*map)["value"]);
  throw DecodeError("Unknown key type: " + type.toString(type.debugString()));
}

}  // namespace tundel
