/*
 * Runs one arena per pointer. Members join while it is open; close resolves it when a single
 * member remains or an eager member has claimed it, and sweep gives it to the first member at
 * pointer up unless it is held. Deciding erases the arena before accept or reject is called on the
 * members, so a member that resolves from inside its callback finds no arena and nothing happens.
 * While a dispatch is in progress, wins by a lone member are queued in pendingDefault_ and granted
 * in endDispatch.
 */
#include "ui/gestures/gesture_arena.h"

#include <algorithm>

namespace ui {

void GestureArenaEntry::resolve(GestureDisposition disposition) const {
  // A default-constructed entry has no manager and does nothing.
  if (arena_) arena_->resolve(pointer_, member_, disposition);
}

GestureArenaEntry GestureArenaManager::add(int pointer, GestureArenaMember* member) {
  Arena& arena = arenas_[pointer];
  // Adding the same member twice keeps one entry, so it is accepted or rejected only once.
  if (std::find(arena.members.begin(), arena.members.end(), member) == arena.members.end()) {
    arena.members.push_back(member);
  }
  return {this, pointer, member};
}

void GestureArenaManager::close(int pointer) {
  auto it = arenas_.find(pointer);
  if (it == arenas_.end()) return;
  it->second.isOpen = false;
  tryToResolveArena(pointer);
}

void GestureArenaManager::sweep(int pointer) {
  auto it = arenas_.find(pointer);
  if (it == arenas_.end()) return;
  // A held arena only remembers the sweep, and release runs it later.
  if (it->second.isHeld) {
    it->second.hasPendingSweep = true;
    return;
  }
  std::vector<GestureArenaMember*> members = std::move(it->second.members);
  arenas_.erase(it);
  if (members.empty()) return;
  // The first to join wins: with members [tap, drag], the tap accepts and the drag is rejected.
  members.front()->acceptGesture(pointer);
  for (size_t i = 1; i < members.size(); ++i) members[i]->rejectGesture(pointer);
}

void GestureArenaManager::hold(int pointer) {
  auto it = arenas_.find(pointer);
  if (it != arenas_.end()) it->second.isHeld = true;
}

void GestureArenaManager::release(int pointer) {
  auto it = arenas_.find(pointer);
  if (it == arenas_.end()) return;
  it->second.isHeld = false;
  if (it->second.hasPendingSweep) sweep(pointer);
}

void GestureArenaManager::resolve(int pointer, GestureArenaMember* member, GestureDisposition disposition) {
  auto it = arenas_.find(pointer);
  if (it == arenas_.end()) return;  // already decided
  Arena& arena = it->second;
  // A member that is not, or no longer, in the arena cannot change it.
  if (std::find(arena.members.begin(), arena.members.end(), member) == arena.members.end()) return;
  if (disposition == GestureDisposition::rejected) {
    arena.members.erase(std::find(arena.members.begin(), arena.members.end(), member));
    if (arena.eagerWinner == member) arena.eagerWinner = nullptr;
    member->rejectGesture(pointer);
    // While the arena is open, a rejection only shrinks the list, and the decision waits for
    // close.
    if (!arena.isOpen) tryToResolveArena(pointer);
  } else {
    if (arena.isOpen) {
      // In an open arena the first eager acceptor is remembered and wins at close; later acceptors
      // do not replace it.
      if (!arena.eagerWinner) arena.eagerWinner = member;
    } else {
      resolveInFavorOf(pointer, member);
    }
  }
}

void GestureArenaManager::forget(GestureArenaMember* member) {
  for (auto it = arenas_.begin(); it != arenas_.end();) {
    Arena& arena = it->second;
    std::erase(arena.members, member);
    if (arena.eagerWinner == member) arena.eagerWinner = nullptr;
    // A closed arena nobody is left in is done with.
    if (arena.members.empty() && !arena.isOpen && !arena.isHeld) it = arenas_.erase(it);
    else ++it;
  }
}

void GestureArenaManager::endDispatch() {
  // With nested dispatches only the outermost end grants queued wins; resetting to zero keeps an
  // unmatched end from leaving the depth negative.
  if (--dispatchDepth_ > 0) return;
  dispatchDepth_ = 0;
  while (!pendingDefault_.empty()) {
    const int pointer = pendingDefault_.front();
    pendingDefault_.erase(pendingDefault_.begin());
    auto it = arenas_.find(pointer);
    // A queued pointer is skipped if its arena is gone, is open, or no longer has exactly one
    // member.
    if (it == arenas_.end() || it->second.isOpen || it->second.members.size() != 1) continue;
    GestureArenaMember* winner = it->second.members.front();
    arenas_.erase(it);
    winner->acceptGesture(pointer);
  }
}

void GestureArenaManager::tryToResolveArena(int pointer) {
  auto it = arenas_.find(pointer);
  if (it == arenas_.end()) return;
  Arena& arena = it->second;
  // During a dispatch a lone member's win is deferred, and each pointer is queued only once.
  if (arena.members.size() == 1 && dispatchDepth_ > 0) {
    if (std::find(pendingDefault_.begin(), pendingDefault_.end(), pointer) == pendingDefault_.end()) {
      pendingDefault_.push_back(pointer);
    }
  } else if (arena.members.size() == 1) {
    GestureArenaMember* winner = arena.members.front();
    arenas_.erase(it);
    winner->acceptGesture(pointer);
  } else if (arena.members.empty()) {
    arenas_.erase(it);
  } else if (arena.eagerWinner) {
    resolveInFavorOf(pointer, arena.eagerWinner);
  }
}

void GestureArenaManager::resolveInFavorOf(int pointer, GestureArenaMember* member) {
  auto it = arenas_.find(pointer);
  if (it == arenas_.end()) return;
  std::vector<GestureArenaMember*> members = std::move(it->second.members);
  arenas_.erase(it);
  for (GestureArenaMember* m : members) {
    if (m != member) m->rejectGesture(pointer);
  }
  member->acceptGesture(pointer);
}

}  // namespace ui
