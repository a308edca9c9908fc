/*
 * Implements ValueMap's lookup, insertion and removal over one vector of entries kept in insertion
 * order. Small maps are scanned linearly. Once the entries reach kIndexFromSize, noteAppended
 * builds a hash multimap from key hash to position, and findEntry, append and remove keep it in
 * step. In an indexed map, remove only flags the entry in removed_ and releases its value;
 * dropRemoved compacts the vector and rebuilds the index once flagged entries outnumber live ones.
 * Copies leave flagged entries out, and moves leave the source empty.
 */
#include "tundel/protocol/value_map.h"

#include <QHashFunctions>

#include <unordered_map>

namespace tundel {
namespace {

// Seeded per process, so keys crafted to collide cannot turn the index back
// into a scan.
size_t keyHash(std::string_view key) { return qHashBits(key.data(), key.size(), QHashSeed::globalSeed()); }

// The multimap's keys are already keyHash results, so its hasher passes them through unchanged
// instead of hashing a hash.
struct AlreadyHashed {
  size_t operator()(size_t hash) const noexcept { return hash; }
};

}  // namespace

// Positions of the live entries by the hash of their key.
struct ValueMap::Index {
  std::unordered_multimap<size_t, size_t, AlreadyHashed> positions;
};

ValueMap::ValueMap() = default;
ValueMap::~ValueMap() = default;

// The clears leave the source an empty map that matches its zeroed removedCount_ and null index_,
// whatever state the moved-from vectors were left in.
ValueMap::ValueMap(ValueMap&& other) noexcept
    : entries_(std::move(other.entries_)),
      removed_(std::move(other.removed_)),
      removedCount_(std::exchange(other.removedCount_, 0)),
      index_(std::move(other.index_)) {
  other.entries_.clear();
  other.removed_.clear();
}

ValueMap& ValueMap::operator=(ValueMap&& other) noexcept {
  if (this != &other) {
    entries_ = std::move(other.entries_);
    removed_ = std::move(other.removed_);
    removedCount_ = std::exchange(other.removedCount_, 0);
    index_ = std::move(other.index_);
    other.entries_.clear();
    other.removed_.clear();
  }
  return *this;
}

// Uses set, so a key repeated in the list keeps its first position and takes the last value:
// {{"a", 1}, {"a", 2}} gives one entry, a: 2.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  entries_.reserve(entries.size());
  for (const auto& e : entries) set(e.first, e.second);
}

ValueMap::ValueMap(const ValueMap& other) {
  // With nothing flagged, every position is still valid, so the entries and the index copy over as
  // they are.
  if (other.removedCount_ == 0) {
    entries_ = other.entries_;
    if (other.index_) index_ = std::make_unique<Index>(*other.index_);
    return;
  }
  // A copy starts without the removed entries.
  entries_.reserve(other.size());
  // Iteration skips flagged entries, which shifts positions. rebuildIndex derives them again, and
  // drops the index if fewer than kIndexFromSize entries are left.
  for (const Entry& e : other) entries_.push_back(e);
  rebuildIndex();
}

ValueMap& ValueMap::operator=(const ValueMap& other) {
  // Builds a compacted copy, then moves it in.
  if (this != &other) *this = ValueMap(other);
  return *this;
}

const ValueMap::Entry* ValueMap::findEntry(std::string_view key) const {
  if (!index_) {
    for (const auto& e : entries_)
      if (e.first == key) return &e;
    return nullptr;
  }
  // A repeated key (from append) has several positions; the first one counts.
  const Entry* first = nullptr;
  // Different keys can share a hash, so each candidate's key is compared. The multimap yields
  // positions in no set order, so the lowest address, the earliest entry, wins. Flagged entries
  // were already erased from the index, so they are never found.
  auto [it, end] = index_->positions.equal_range(keyHash(key));
  for (; it != end; ++it) {
    const Entry& e = entries_[it->second];
    if (e.first == key && (!first || &e < first)) first = &e;
  }
  return first;
}

const Value* ValueMap::find(std::string_view key) const {
  const Entry* e = findEntry(key);
  return e ? &e->second : nullptr;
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

Value& ValueMap::append(std::string key, Value value) {
  entries_.emplace_back(std::move(key), std::move(value));
  noteAppended();
  return entries_.back().second;
}

bool ValueMap::remove(std::string_view key) {
  const Entry* found = findEntry(key);
  if (!found) return false;
  // The entry's position is its offset in entries_. The index and removed_ both use this number.
  const size_t position = size_t(found - entries_.data());
  if (!index_) {
    // Small: erasing costs no more than the scan that found it.
    entries_.erase(entries_.begin() + ptrdiff_t(position));
    return true;
  }
  // Indexed: flag the entry instead of moving every later one up, so that
  // emptying a large map one key at a time stays linear.
  auto [it, end] = index_->positions.equal_range(keyHash(key));
  for (; it != end; ++it) {
    if (it->second == position) {
      index_->positions.erase(it);
      break;
    }
  }
  // removed_ is created on the first flag, one slot per entry, and stays parallel to entries_
  // until compaction.
  if (removed_.empty()) removed_.assign(entries_.size(), 0);
  removed_[position] = 1;
  ++removedCount_;
  // The key stays in place, but the value is released now rather than held until compaction.
  entries_[position].second = Value();
  // For example, with 40 entries, the 21st removal gives removedCount_ 21 > size 19, which
  // compacts. After 20 removals, 20 > 20 does not.
  if (removedCount_ > size()) dropRemoved();
  return true;
}

void ValueMap::dropRemoved() {
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (removed_[i]) continue;
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    ++kept;
  }
  entries_.erase(entries_.begin() + ptrdiff_t(kept), entries_.end());
  removed_.clear();
  removedCount_ = 0;
  rebuildIndex();
}

void ValueMap::noteAppended() {
  // Keeps removed_ the same length as entries_ while any flag exists.
  if (removedCount_) removed_.push_back(0);
  if (!index_) {
    // The first time the map reaches 32 entries, the index is built over all of them at once.
    if (entries_.size() >= kIndexFromSize) rebuildIndex();
    return;
  }
  index_->positions.emplace(keyHash(entries_.back().first), entries_.size() - 1);
}

void ValueMap::rebuildIndex() {
  // Compaction can bring the map below the threshold, and then it goes back to plain scanning.
  if (entries_.size() < kIndexFromSize) {
    index_.reset();
    return;
  }
  if (!index_) index_ = std::make_unique<Index>();
  index_->positions.clear();
  index_->positions.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) index_->positions.emplace(keyHash(entries_[i].first), i);
}

bool operator==(const ValueMap& a, const ValueMap& b) {
  // With no flags, the vectors compare directly. Otherwise only live entries are compared, in
  // order, so the same pairs in a different order are unequal.
  if (a.removedCount_ == 0 && b.removedCount_ == 0) return a.entries_ == b.entries_;
  if (a.size() != b.size()) return false;
  return std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace tundel
