/*
 * Keeps, for each pointer, an ordered list of owner-tagged routes, each with its own transform.
 * route calls them in insertion order over a snapshot of the owners, and looks each owner up again
 * just before calling it.
 */
#include "ui/gestures/pointer_router.h"

#include "ui/input/pointer_event.h"

#include <algorithm>

namespace ui {

void PointerRouter::addRoute(int pointer, const void* owner, Route route, Matrix4 transform) {
  auto& list = routes_[pointer];
  for (auto& e : list) {
    // An owner that is already routed keeps its place in the order and only receives the new
    // callback and transform.
    if (e.owner == owner) {
      e.route = std::move(route);
      e.transform = transform;
      return;
    }
  }
  list.push_back({owner, std::move(route), transform});
}

void PointerRouter::removeRoute(int pointer, const void* owner) {
  auto it = routes_.find(pointer);
  if (it == routes_.end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.owner == owner; }), list.end());
  // Empty lists are erased, so routes_ holds only pointers that still have a route.
  if (list.empty()) routes_.erase(it);
}

void PointerRouter::route(const PointerEvent& event) {
  // Snapshot the owners; a route removed by an earlier callback is skipped.
  auto stillRouted = [this](int pointer, const void* owner) -> const Entry* {
    auto it = routes_.find(pointer);
    if (it == routes_.end()) return nullptr;
    for (const auto& e : it->second) {
      if (e.owner == owner) return &e;
    }
    return nullptr;
  };
  std::vector<const void*> owners;
  if (auto it = routes_.find(event.pointer); it != routes_.end()) {
    for (const auto& e : it->second) owners.push_back(e.owner);
  }
  // Owners added during this dispatch are not in the snapshot and first hear the next event.
  for (const void* owner : owners) {
    const Entry* e = stillRouted(event.pointer, owner);
    if (!e) continue;
    Route route = e->route;  // the callback may replace or remove its own entry
    route(event.transformed(e->transform));
  }
}

}  // namespace ui
