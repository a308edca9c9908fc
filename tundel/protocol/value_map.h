// ValueMap: a string-keyed map that keeps insertion order, as the protocol's
// maps do. Small maps dominate (a control has a handful of properties), so it
// is a flat vector searched linearly; past a few dozen entries it also keeps
// an index by key, so that a map of any size fills, reads and empties in
// linear time.
#pragma once

#include "tundel/protocol/block_pool_p.h"
#include "tundel/protocol/value.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tundel {

class Value;

class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;

  // Walks the entries in insertion order, stepping over removed ones.
  template <typename E>
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = E*;
    using reference = E&;

    Iterator() = default;
    // `removed` flags the entries from `first` on; null while none is removed.
    Iterator(E* at, E* first, E* end, const unsigned char* removed)
        : at_(at), first_(first), end_(end), removed_(removed) {
      skipForward();
    }
    template <typename Other>
      requires(std::is_const_v<E> && !std::is_const_v<Other>)
    Iterator(const Iterator<Other>& other)
        : at_(other.at_), first_(other.first_), end_(other.end_), removed_(other.removed_) {}

    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    Iterator& operator++() {
      ++at_;
      skipForward();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    Iterator& operator--() {
      do --at_;
      while (isRemoved());
      return *this;
    }
    Iterator operator--(int) {
      Iterator before = *this;
      --*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    template <typename>
    friend class Iterator;
    bool isRemoved() const { return removed_ && removed_[at_ - first_]; }
    void skipForward() {
      while (at_ != end_ && isRemoved()) ++at_;
    }

    E* at_ = nullptr;
    E* first_ = nullptr;
    E* end_ = nullptr;
    const unsigned char* removed_ = nullptr;
  };
  using const_iterator = Iterator<const Entry>;
  // Values may be changed through it; keys must not be.
  using iterator = Iterator<Entry>;

  ValueMap();
  ValueMap(std::initializer_list<Entry> entries);
  ValueMap(const ValueMap& other);
  ValueMap(ValueMap&& other) noexcept;
  ValueMap& operator=(const ValueMap& other);
  ValueMap& operator=(ValueMap&& other) noexcept;
  ~ValueMap();

  size_t size() const { return entries_.size() - removedCount_; }
  bool empty() const { return size() == 0; }
  void reserve(size_t n) { entries_.reserve(n); }
  const_iterator begin() const { return iteratorAt(0); }
  const_iterator end() const { return iteratorAt(entries_.size()); }
  iterator begin() { return iteratorAt(0); }
  iterator end() { return iteratorAt(entries_.size()); }

  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // The value under `key` (the first one, should `append` have repeated the
  // key), or nullptr.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // The value under `key`, or a null value.
  const Value& operator[](std::string_view key) const;

  // Replaces the value in place (keeping its position) or appends the entry.
  void set(std::string key, Value value);
  // Appends without checking for an existing key; for decoders that know the
  // key is new or accept the later duplicate being shadowed. Returns the
  // stored value, valid until the map next grows or is emptied.
  Value& append(std::string key, Value value);
  // Appends `key` with a null value to fill in, as `append` does; for
  // decoders, which learn the key before its value.
  Value& appendKey(std::string_view key) {
    Entry& added = entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
    if (index_ || removedCount_ || entries_.size() >= kIndexFromSize) noteAppended();
    return added.second;
  }
  // Removes the entry (the first one, for a repeated key) and releases its
  // value; returns whether it existed.
  bool remove(std::string_view key);

  friend bool operator==(const ValueMap& a, const ValueMap& b);

 private:
  struct Index;
  // Below this size a scan beats hashing the key.
  static constexpr size_t kIndexFromSize = 32;
  const_iterator iteratorAt(size_t i) const {
    const Entry* first = entries_.data();
    return {first + i, first, first + entries_.size(), removedCount_ ? removed_.data() : nullptr};
  }
  iterator iteratorAt(size_t i) {
    Entry* first = entries_.data();
    return {first + i, first, first + entries_.size(), removedCount_ ? removed_.data() : nullptr};
  }
  const Entry* findEntry(std::string_view key) const;
  void noteAppended();
  void rebuildIndex();
  void dropRemoved();

  // In insertion order. A map with an index removes lazily: the entry stays,
  // flagged in `removed_`, until removed ones outnumber the rest.
  std::vector<Entry, detail::PoolAllocator<Entry>> entries_;
  std::vector<unsigned char> removed_;  // empty while nothing is flagged
  size_t removedCount_ = 0;
  std::unique_ptr<Index> index_;  // null while the map is small
};

}  // namespace tundel
