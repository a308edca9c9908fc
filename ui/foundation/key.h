// Keys tell reconciliation which old element a new widget continues. A Key is
// a small value: empty, a value key typed by kind (a string key never equals an
// int key), an object key (identity), a unique key (equal only to its copies)
// or a global key (unique app-wide; finds its element, state and render box).
// Next: ui/framework/element.h (how keys are matched).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace ui {

class BuildContext;
class Element;
class StateBase;
class RenderBox;
class RenderObject;

namespace detail {
// The slot a mounted global key points at; shared by every copy of the key.
struct GlobalKeyRecord {
  Element* element = nullptr;
  std::string label;
};
}  // namespace detail

class GlobalKey;

class Key {
 public:
  enum class Kind : uint8_t { none, string, integer, number, boolean, other, object, unique, global };

  Key() = default;
  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::none; }
  explicit operator bool() const { return !isNull(); }
  bool isGlobal() const { return kind_ == Kind::global; }
  // Readable form for diagnostics: [<'a'>], [<3>], [#12], [GlobalKey#x].
  std::string toString() const;
  size_t hash() const;

  friend bool operator==(const Key& a, const Key& b);

 protected:
  struct UniqueId {
    uint64_t id;
    bool operator==(const UniqueId&) const = default;
  };
  using Payload = std::variant<std::monostate, std::string, int64_t, double, bool, const void*, UniqueId,
                               std::shared_ptr<detail::GlobalKeyRecord>>;
  Key(Kind k, Payload p) : kind_(k), payload_(std::move(p)) {}

  Kind kind_ = Kind::none;
  Payload payload_;

  friend class GlobalKey;
};

// A key equal to other value keys of the same kind and value.
class ValueKey : public Key {
 public:
  explicit ValueKey(std::string v) : Key(Kind::string, std::move(v)) {}
  explicit ValueKey(const char* v) : Key(Kind::string, std::string(v)) {}
  explicit ValueKey(int v) : Key(Kind::integer, int64_t(v)) {}
  explicit ValueKey(int64_t v) : Key(Kind::integer, v) {}
  explicit ValueKey(double v) : Key(Kind::number, v) {}
  explicit ValueKey(bool v) : Key(Kind::boolean, v) {}
  // A value of some other kind, compared by its canonical text.
  static ValueKey other(std::string canonical) { return ValueKey(Kind::other, std::move(canonical)); }

 private:
  ValueKey(Kind k, std::string v) : Key(k, std::move(v)) {}
};

// A key equal only to keys made from the same object address.
class ObjectKey : public Key {
 public:
  explicit ObjectKey(const void* identity) : Key(Kind::object, identity) {}
};

// A key equal only to itself and its copies; a fresh one each construction.
class UniqueKey : public Key {
 public:
  UniqueKey();
};

// A key unique in the whole tree. While a widget carrying it is mounted, the
// key finds its element (context), state and render box. Copies share identity.
class GlobalKey : public Key {
 public:
  explicit GlobalKey(std::string debugLabel = {});
  // Recovers the global key from a Key of global kind (empty key otherwise).
  static GlobalKey fromKey(const Key& key);

  Element* currentElement() const;
  BuildContext* currentContext() const;
  // The state of the stateful widget carrying this key, or null.
  StateBase* currentStateBase() const;
  template <typename S>
  S* currentState() const {
    return dynamic_cast<S*>(currentStateBase());
  }
  // The nearest render box at or below the keyed element, or null.
  RenderBox* currentRenderBox() const;

  // Used by elements on mount/unmount.
  detail::GlobalKeyRecord* record() const;

 private:
  GlobalKey(Kind k, Payload p) : Key(k, std::move(p)) {}
};

}  // namespace ui

template <>
struct std::hash<ui::Key> {
  size_t operator()(const ui::Key& k) const noexcept { return k.hash(); }
};
