#include "tundel/protocol/value_map.h"

#include <QHashFunctions>

#include <unordered_map>

namespace tundel {
namespace {

// Below this size a scan beats hashing the key.
constexpr size_t kIndexFromSize = 32;

// Seeded per process, so keys crafted to collide cannot turn the index back
// into a scan.
size_t keyHash(std::string_view key) { return qHashBits(key.data(), key.size(), QHashSeed::globalSeed()); }

struct AlreadyHashed {
  size_t operator()(size_t hash) const noexcept { return hash; }
};

}  // namespace

// Positions of the entries by the hash of their key.
struct ValueMap::Index {
  std::unordered_multimap<size_t, size_t, AlreadyHashed> positions;
};

ValueMap::ValueMap() = default;
ValueMap::ValueMap(ValueMap&& other) noexcept = default;
ValueMap& ValueMap::operator=(ValueMap&& other) noexcept = default;
ValueMap::~ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  for (const auto& e : entries) set(e.first, e.second);
}

ValueMap::ValueMap(const ValueMap& other)
    : entries_(other.entries_), index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}

ValueMap& ValueMap::operator=(const ValueMap& other) {
  if (this != &other) *this = ValueMap(other);
  return *this;
}

const Value* ValueMap::find(std::string_view key) const {
  if (!index_) {
    for (const auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // A repeated key (from append) has several positions; the first one counts.
  const Entry* first = nullptr;
  auto [it, end] = index_->positions.equal_range(keyHash(key));
  for (; it != end; ++it) {
    const Entry& e = entries_[it->second];
    if (e.first == key && (!first || &e < first)) first = &e;
  }
  return first ? &first->second : nullptr;
}

Value* ValueMap::find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

const Value& ValueMap::operator[](std::string_view key) const {
  const Value* v = find(key);
  return v ? *v : nullValue();
}

void ValueMap::set(std::string key, Value value) {
  if (Value* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  append(std::move(key), std::move(value));
}

void ValueMap::append(std::string key, Value value) {
  entries_.emplace_back(std::move(key), std::move(value));
  indexLast();
}

bool ValueMap::remove(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      entries_.erase(it);
      // Every later entry moved up one place; erasing was linear already.
      rebuildIndex();
      return true;
    }
  }
  return false;
}

void ValueMap::indexLast() {
  if (!index_) {
    if (entries_.size() >= kIndexFromSize) rebuildIndex();
    return;
  }
  index_->positions.emplace(keyHash(entries_.back().first), entries_.size() - 1);
}

void ValueMap::rebuildIndex() {
  if (entries_.size() < kIndexFromSize) {
    index_.reset();
    return;
  }
  if (!index_) index_ = std::make_unique<Index>();
  index_->positions.clear();
  index_->positions.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) index_->positions.emplace(keyHash(entries_[i].first), i);
}

}  // namespace tundel
