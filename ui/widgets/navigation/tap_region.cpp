/*
 * Lets TapRegions learn whether a pointer down landed inside or outside them. A TapRegionSurface
 * owns one registry, hands it to regions below through TapRegionScope, and listens translucently
 * for downs. Each attached RenderTapRegion registers itself and notes the downs it receives in hit
 * testing. The surface's dispatch then calls onTapInside or onTapOutside for each enabled,
 * laid-out region. Hits are kept per pointer and stamped with the down's timestamp, so only the
 * hits of the down being dispatched count.
 */
#include "ui/widgets/navigation/tap_region.h"

#include "ui/framework/inherited_widget.h"
#include "ui/widgets/input/listener.h"

#include <vector>

namespace ui {

namespace {

class TapRegionScope final : public InheritedWidget {
 public:
  struct Props {
    std::shared_ptr<TapRegionRegistry> registry;
    WidgetRef child;
  };
  explicit TapRegionScope(Props p) : InheritedWidget(Key{}), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return static_cast<const TapRegionScope&>(old).props.registry != props.registry;
  }
  const Props props;
};

class TapRegionSurfaceState final : public State<TapRegionSurface> {
 public:
  WidgetRef build(BuildContext&) override {
    return make<Listener>({
        .onPointerDown = [registry = registry_](const PointerEvent& e) { registry->dispatch(e); },
        .behavior = HitTestBehavior::translucent,
        .child = make<TapRegionScope>({.registry = registry_, .child = widget().props.child}),
    });
  }

 private:
  // Made once per surface state, so the scope's registry stays the same and dependents are not
  // notified on rebuilds.
  std::shared_ptr<TapRegionRegistry> registry_ = std::make_shared<TapRegionRegistry>();
};

}  // namespace

void TapRegionRegistry::remove(RenderTapRegion& region) {
  regions_.erase(&region);
  // Also drops the region from pending hits, so dispatch never sees it after it leaves.
  for (auto& [pointer, hits] : hits_) hits.regions.erase(&region);
}

void TapRegionRegistry::noteHit(RenderTapRegion& region, const PointerEvent& down) {
  Hits& hits = hits_[down.pointer];
  // A down the surface never saw (nothing of it on that path) left its hits.
  if (hits.timeStamp != down.timeStamp) hits = {down.timeStamp, {}};
  hits.regions.insert(&region);
}

void TapRegionRegistry::dispatch(const PointerEvent& down) {
  std::set<RenderTapRegion*> hit;
  if (auto it = hits_.find(down.pointer); it != hits_.end()) {
    // Hits with another timestamp are stale and ignored; the entry is erased in both cases.
    if (it->second.timeStamp == down.timeStamp) hit = std::move(it->second.regions);
    hits_.erase(it);
  }
  // Decide for every region first: callbacks may add or remove regions.
  std::set<std::string> groupsHit;
  std::vector<std::pair<RenderTapRegion*, bool>> decided;
  for (RenderTapRegion* r : regions_) {
    if (!r->config().enabled || !r->hasSize()) continue;
    const bool inside = hit.count(r) > 0;
    decided.emplace_back(r, inside);
    if (inside && !r->config().groupId.empty()) groupsHit.insert(r->config().groupId);
  }
  std::vector<RenderTapRegion::Fn> calls;
  for (const auto& [r, inside] : decided) {
    // Example: A and B share group menu and C has none; a down inside A only calls onTapInside of
    // A and B and onTapOutside of C.
    const bool inGroup = inside || (!r->config().groupId.empty() && groupsHit.count(r->config().groupId));
    const auto& fn = inGroup ? r->config().onTapInside : r->config().onTapOutside;
    if (fn) calls.push_back(fn);
  }
  // Calls run from copies of the functions, so a callback that changes a config or removes a
  // region does not affect the others for this down.
  for (const auto& fn : calls) fn(down);
}

RenderTapRegion::RenderTapRegion(std::weak_ptr<TapRegionRegistry> registry, Config config, HitTestBehavior behavior)
    : RenderProxyBoxWithHitTestBehavior(behavior), registry_(std::move(registry)), config_(std::move(config)) {}

RenderTapRegion::~RenderTapRegion() {
  // A weak_ptr: a region outliving its surface's registry skips this.
  if (auto r = registry_.lock()) r->remove(*this);
}

void RenderTapRegion::attach(PipelineOwner& owner) {
  RenderProxyBoxWithHitTestBehavior::attach(owner);
  if (auto r = registry_.lock()) r->add(*this);
}

void RenderTapRegion::handleEvent(const PointerEvent& event, const HitTestEntry&) {
  if (event.type != PointerEventType::down) return;
  if (auto r = registry_.lock()) r->noteHit(*this, event);
}

void RenderTapRegion::detach() {
  if (auto r = registry_.lock()) r->remove(*this);
  RenderProxyBoxWithHitTestBehavior::detach();
}

std::unique_ptr<StateBase> TapRegionSurface::createState() const { return std::make_unique<TapRegionSurfaceState>(); }

std::unique_ptr<RenderObject> TapRegion::createRenderObject(BuildContext& context) const {
  // Read without a dependency; a region outside any surface gets an empty registry and never
  // registers or reports.
  const auto* scope = context.getInheritedWidgetOfExactType<TapRegionScope>();
  return std::make_unique<RenderTapRegion>(
      scope ? std::weak_ptr<TapRegionRegistry>(scope->props.registry) : std::weak_ptr<TapRegionRegistry>(),
      RenderTapRegion::Config{props.onTapOutside, props.onTapInside, props.groupId, props.enabled}, props.behavior);
}

void TapRegion::updateRenderObject(BuildContext&, RenderObject& r) const {
  auto& region = static_cast<RenderTapRegion&>(r);
  // The registry is fixed at creation; only the config and behavior update.
  region.setConfig({props.onTapOutside, props.onTapInside, props.groupId, props.enabled});
  region.setBehavior(props.behavior);
}

}  // namespace ui
