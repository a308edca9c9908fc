#include "ui/widgets/input/drag_target.h"

#include "ui/framework/element.h"
#include "ui/framework/view_services.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/rendering/hit_test.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/input/listener.h"

#include <algorithm>

namespace ui {

namespace {

// Live targets of every view (the UI thread only): few, and a drag asks
// for the one under the pointer at each move.
std::vector<DragTargetState*>& registry() {
  static std::vector<DragTargetState*> targets;
  return targets;
}

}  // namespace

std::unique_ptr<StateBase> DragTarget::createState() const { return std::make_unique<DragTargetState>(); }

void DragTargetState::initState() { registry().push_back(this); }

void DragTargetState::dispose() { std::erase(registry(), this); }

WidgetRef DragTargetState::build(BuildContext& context) {
  std::vector<std::any> candidates, rejected;
  for (const auto& [id, data] : candidates_) candidates.push_back(data);
  for (const auto& [id, data] : rejected_) rejected.push_back(data);
  const auto& build = widget().props.builder;
  // Its whole area is on the hit-test path, painted or not, without hiding
  // what lies behind it.
  return make<Listener>(
      {.behavior = HitTestBehavior::translucent, .child = build ? build(context, candidates, rejected) : nullptr});
}

bool DragTargetState::didEnter(uint64_t drag, const DragTargetDetails& details) {
  const auto& willAccept = widget().props.onWillAcceptWithDetails;
  const bool accepts = !willAccept || willAccept(details);
  setState([&] { (accepts ? candidates_ : rejected_)[drag] = details.data; });
  return accepts;
}

void DragTargetState::didMove(const DragTargetDetails& details) {
  if (const auto& fn = widget().props.onMove) fn(details);
}

void DragTargetState::didLeave(uint64_t drag, const std::any& data) {
  setState([&] {
    candidates_.erase(drag);
    rejected_.erase(drag);
  });
  if (const auto& fn = widget().props.onLeave) fn(data);
}

void DragTargetState::didDrop(uint64_t drag, const DragTargetDetails& details) {
  setState([&] {
    candidates_.erase(drag);
    rejected_.erase(drag);
  });
  if (const auto& fn = widget().props.onAcceptWithDetails) fn(details);
}

bool DragTargetState::isLive(const DragTargetState* target) {
  return target && std::find(registry().begin(), registry().end(), target) != registry().end();
}

DragTargetState* DragTargetState::targetAt(Offset global, const BuildOwner* owner) {
  // The target under the pointer is the first the view's hit test reaches:
  // something on top of a target hides it, and an inner target comes before
  // the one around it.
  std::map<const RenderObject*, DragTargetState*> byBox;
  GestureBinding* gestures = nullptr;
  for (DragTargetState* t : registry()) {
    if (!t->mounted()) continue;
    auto* element = dynamic_cast<Element*>(&t->context());
    if (!element || element->owner() != owner) continue;
    RenderBox* box = element->findRenderBox();
    if (!box || !box->attached()) continue;
    byBox[box] = t;
    if (const ViewServicesData* services = ViewServices::maybeOf(t->context())) gestures = services->gestures;
  }
  if (byBox.empty() || !gestures) return nullptr;
  const HitTestResult hits = gestures->hitTest(global);
  for (const HitTestEntry& entry : hits.path()) {
    if (auto it = byBox.find(entry.target); it != byBox.end()) return it->second;
  }
  return nullptr;
}

}  // namespace ui
