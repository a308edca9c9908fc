// Listenable (something that calls listeners when it changes), ChangeNotifier
// (the usual base for models) and ValueNotifier<T> (one value, notifies when it
// changes). Listener builders and inherited notifiers subscribe through these.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui {

// Identifies one registration; 0 is never handed out.
using ListenerId = uint64_t;

class Listenable {
 public:
  virtual ~Listenable() = default;
  // Registers a callback; returns the id that removes it.
  virtual ListenerId addListener(std::function<void()> listener) = 0;
  // Removes a registration; unknown ids are ignored.
  virtual void removeListener(ListenerId id) = 0;
  // True while this listenable lives; false or expired once it is destroyed,
  // so that a subscription outliving it never calls into freed memory.
  virtual std::weak_ptr<const bool> liveness() const = 0;
};

class ChangeNotifier : public Listenable {
 public:
  ChangeNotifier() = default;
  ChangeNotifier(const ChangeNotifier&) = delete;
  ChangeNotifier& operator=(const ChangeNotifier&) = delete;
  ~ChangeNotifier() override;

  ListenerId addListener(std::function<void()> listener) override;
  void removeListener(ListenerId id) override;
  std::weak_ptr<const bool> liveness() const override { return alive_; }
  bool hasListeners() const;

  // Calls every listener registered when the call starts. Listeners may add or
  // remove listeners (removed ones are not called later in the same round;
  // added ones wait for the next), and may even destroy this notifier.
  void notifyListeners();

 private:
  struct Entry {
    ListenerId id;
    std::function<void()> fn;
  };
  // Removal blanks the entry found through the index and compacts once most
  // entries are blank, so that adding and removing are O(1) amortised
  // (thousands of paragraphs listen for font changes).
  void compactIfSparse();
  std::vector<Entry> listeners_;
  std::unordered_map<ListenerId, size_t> index_;  // live id -> position in listeners_
  ListenerId nextId_ = 1;
  int notifyDepth_ = 0;
  // Set by the destructor so that a notify loop in progress stops touching us.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Holds one value; assigning a different value (by operator!=) notifies.
template <typename T>
class ValueNotifier : public ChangeNotifier {
 public:
  explicit ValueNotifier(T value) : value_(std::move(value)) {}
  const T& value() const { return value_; }
  void setValue(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    notifyListeners();
  }

 private:
  T value_;
};

// Keeps one listener registered for its lifetime. The target may go first
// (a notifier freed before its listener moved on): then nothing is removed.
class ListenerSubscription {
 public:
  ListenerSubscription() = default;
  ListenerSubscription(Listenable& target, std::function<void()> fn)
      : target_(&target), alive_(target.liveness()), id_(target.addListener(std::move(fn))) {}
  ListenerSubscription(ListenerSubscription&& o) noexcept
      : target_(std::exchange(o.target_, nullptr)), alive_(std::move(o.alive_)), id_(o.id_) {}
  ListenerSubscription& operator=(ListenerSubscription&& o) noexcept {
    if (this != &o) {
      reset();
      target_ = std::exchange(o.target_, nullptr);
      alive_ = std::move(o.alive_);
      id_ = o.id_;
    }
    return *this;
  }
  ~ListenerSubscription() { reset(); }
  void reset() {
    if (const auto alive = alive_.lock(); target_ && alive && *alive) target_->removeListener(id_);
    target_ = nullptr;
    alive_.reset();
  }
  // The target while it lives, else null.
  Listenable* target() const {
    const auto alive = alive_.lock();
    return alive && *alive ? target_ : nullptr;
  }

 private:
  Listenable* target_ = nullptr;
  std::weak_ptr<const bool> alive_;
  ListenerId id_ = 0;
};

}  // namespace ui
