/*
 * Holds callbacks with ids and child dispatchers in order of arrival. A back request is offered to
 * the children newest first, then to the callbacks newest first, stopping at the first that
 * reports it handled. Children join and leave their parent's list through takePriority and
 * releasePriority.
 */
#include "ui/widgets/navigation/back_button_dispatcher.h"

#include <algorithm>

namespace ui {

BackButtonDispatcher::~BackButtonDispatcher() = default;

int BackButtonDispatcher::addCallback(std::function<bool()> callback) {
  callbacks_.push_back({nextId_, std::move(callback)});
  // Ids start at 1 and only grow, so a removed id is never handed out again.
  return nextId_++;
}

void BackButtonDispatcher::removeCallback(int id) {
  // An unknown id removes nothing.
  std::erase_if(callbacks_, [id](const Callback& c) { return c.id == id; });
}

bool BackButtonDispatcher::invokeCallback() {
  // Copies: a handler may add or remove handlers.
  const auto children = children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->invokeCallback()) return true;
  const auto callbacks = callbacks_;
  for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
    if (it->fn && it->fn()) return true;
  return false;
}

void BackButtonDispatcher::addChild(ChildBackButtonDispatcher& child) {
  // Removing first keeps each child listed once and moves a child that takes priority again to the
  // end, so it is offered requests first.
  removeChild(child);
  children_.push_back(&child);
}

void BackButtonDispatcher::removeChild(ChildBackButtonDispatcher& child) { std::erase(children_, &child); }

// Leaving the parent's list on destruction keeps the parent from holding a dangling pointer.
ChildBackButtonDispatcher::~ChildBackButtonDispatcher() { releasePriority(); }

void ChildBackButtonDispatcher::takePriority() {
  hasPriority_ = true;
  parent_->addChild(*this);
}

void ChildBackButtonDispatcher::releasePriority() {
  if (!hasPriority_) return;
  hasPriority_ = false;
  parent_->removeChild(*this);
}

}  // namespace ui
