// ValueMap: a string-keyed map that keeps insertion order, as the protocol's
// maps do. Small maps dominate (a control has a handful of properties), so it
// is a flat vector searched linearly; past a few dozen entries it also keeps
// an index by key, so that a map of any size fills and reads in linear time.
#pragma once

#include "tundel/protocol/value.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tundel {

class Value;

class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = std::vector<Entry>::const_iterator;
  // Values may be changed through it; keys must not be.
  using iterator = std::vector<Entry>::iterator;

  ValueMap();
  ValueMap(std::initializer_list<Entry> entries);
  ValueMap(const ValueMap& other);
  ValueMap(ValueMap&& other) noexcept;
  ValueMap& operator=(const ValueMap& other);
  ValueMap& operator=(ValueMap&& other) noexcept;
  ~ValueMap();

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(size_t n) { entries_.reserve(n); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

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
  // key is new or accept the later duplicate being shadowed.
  void append(std::string key, Value value);
  // Removes the entry; returns whether it existed.
  bool remove(std::string_view key);

  friend bool operator==(const ValueMap& a, const ValueMap& b) { return a.entries_ == b.entries_; }

 private:
  struct Index;
  void indexLast();
  void rebuildIndex();

  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;  // null while the map is small
};

}  // namespace tundel
