// The gesture arena: every recogniser interested in a pointer joins that
// pointer's arena at pointer down; the arena closes once the down has been
// dispatched. Members then accept (claim) or reject; the last one standing,
// or an eager acceptor once closed, wins. At pointer up a still-undecided
// arena is swept: the first member to join wins (taps beat nothing else).
// Next: gesture_recognizer.h (the members).
#pragma once

#include "ui/gestures/forward.h"

#include <map>
#include <vector>

namespace ui {

enum class GestureDisposition { accepted, rejected };

class GestureArenaMember {
 public:
  virtual ~GestureArenaMember() = default;
  virtual void acceptGesture(int pointer) = 0;
  virtual void rejectGesture(int pointer) = 0;
};

// A member's handle on one arena.
class GestureArenaEntry {
 public:
  GestureArenaEntry() = default;
  GestureArenaEntry(GestureArenaManager* arena, int pointer, GestureArenaMember* member)
      : arena_(arena), pointer_(pointer), member_(member) {}
  // Claims or gives up the pointer (no effect once the arena is decided).
  void resolve(GestureDisposition disposition) const;

 private:
  GestureArenaManager* arena_ = nullptr;
  int pointer_ = 0;
  GestureArenaMember* member_ = nullptr;
};

class GestureArenaManager {
 public:
  GestureArenaEntry add(int pointer, GestureArenaMember* member);
  // No more members may join; resolves when only one is left.
  void close(int pointer);
  // Forces a decision at pointer up: the first member wins unless held.
  void sweep(int pointer);
  // Delays the sweep (a double tap waiting for its second tap).
  void hold(int pointer);
  // Ends a hold; a sweep that was delayed happens now.
  void release(int pointer);
  void resolve(int pointer, GestureArenaMember* member, GestureDisposition disposition);
  // Removes `member` from every arena without telling it (it is going away).
  void forget(GestureArenaMember* member);
  bool hasArena(int pointer) const { return arenas_.count(pointer) != 0; }

  // While an event is being dispatched, an arena left with one member is
  // resolved for it only once the dispatch ends, so every recogniser sees
  // the event first (a cancel must not make the last one standing win).
  void beginDispatch() { ++dispatchDepth_; }
  void endDispatch();

 private:
  struct Arena {
    std::vector<GestureArenaMember*> members;
    bool isOpen = true;
    bool isHeld = false;
    bool hasPendingSweep = false;
    GestureArenaMember* eagerWinner = nullptr;
  };
  void tryToResolveArena(int pointer);
  void resolveInFavorOf(int pointer, GestureArenaMember* member);
  std::map<int, Arena> arenas_;
  int dispatchDepth_ = 0;
  std::vector<int> pendingDefault_;
};

}  // namespace ui
