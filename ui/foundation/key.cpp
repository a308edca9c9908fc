/*
 * Implements key equality, hashing and diagnostic text, and the constructors that give unique and
 * global keys their identity. Equality and hash both combine the kind with the variant payload, so
 * keys that compare equal hash equally. Unique keys draw ids from one process-wide atomic counter.
 * Global keys share one heap record among all their copies; currentElement reads the element
 * pointer stored there.
 */
#include "ui/foundation/key.h"

#include <atomic>
#include <cstdio>

namespace ui {

bool operator==(const Key& a, const Key& b) { return a.kind_ == b.kind_ && a.payload_ == b.payload_; }

size_t Key::hash() const {
  // The kind times a large odd constant is XORed with the payload hash, so equal payloads of
  // different kinds get different kind parts.
  const size_t k = size_t(kind_) * 0x9E3779B97F4A7C15ull;
  return std::visit(
      [k](const auto& v) -> size_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return k;
        else if constexpr (std::is_same_v<T, UniqueId>) return k ^ std::hash<uint64_t>{}(v.id);
        else return k ^ std::hash<T>{}(v);
      },
      payload_);
}

std::string Key::toString() const {
  char buf[64];
  switch (kind_) {
    case Kind::none: return "[]";
    case Kind::string:
    // Other keys keep their canonical text as a string, so they print like string keys yet stay
    // unequal to them through kind.
    case Kind::other: return "[<'" + std::get<std::string>(payload_) + "'>]";
    case Kind::integer:
      std::snprintf(buf, sizeof buf, "[<%lld>]", (long long)std::get<int64_t>(payload_));
      return buf;
    case Kind::number: std::snprintf(buf, sizeof buf, "[<%g>]", std::get<double>(payload_)); return buf;
    case Kind::boolean: return std::get<bool>(payload_) ? "[<true>]" : "[<false>]";
    case Kind::object: std::snprintf(buf, sizeof buf, "[%p]", std::get<const void*>(payload_)); return buf;
    case Kind::unique:
      std::snprintf(buf, sizeof buf, "[#%llu]", (unsigned long long)std::get<UniqueId>(payload_).id);
      return buf;
    case Kind::global: {
      const auto& rec = std::get<std::shared_ptr<detail::GlobalKeyRecord>>(payload_);
      return "[GlobalKey " + (rec->label.empty() ? std::string("#") : rec->label) + "]";
    }
  }
  return "[?]";
}

UniqueKey::UniqueKey()
    : Key(Kind::unique, UniqueId{[] {
            // Starts at 1 and increments atomically, so concurrent constructions draw distinct
            // ids.
            static std::atomic<uint64_t> next{1};
            return next++;
          }()}) {}

GlobalKey::GlobalKey(std::string debugLabel)
    : Key(Kind::global,
          std::make_shared<detail::GlobalKeyRecord>(detail::GlobalKeyRecord{nullptr, std::move(debugLabel)})) {}

GlobalKey GlobalKey::fromKey(const Key& key) {
  // A non-global key yields an empty key whose record() and currentElement() are null.
  if (!key.isGlobal()) return GlobalKey(Kind::none, std::monostate{});
  return GlobalKey(Kind::global, key.payload_);
}

detail::GlobalKeyRecord* GlobalKey::record() const {
  if (kind_ != Kind::global) return nullptr;
  return std::get<std::shared_ptr<detail::GlobalKeyRecord>>(payload_).get();
}

Element* GlobalKey::currentElement() const {
  const auto* rec = record();
  return rec ? rec->element : nullptr;
}

}  // namespace ui
