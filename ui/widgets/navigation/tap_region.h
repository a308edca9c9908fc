// Tap regions: a TapRegion hears pointer downs outside (and inside) its
// area, for text fields, menus and search bars that close when the user
// clicks elsewhere. Inside means on the down's hit-test path, so whatever
// is on top of a region (an overlapping sibling, a popup) hides it.
// Regions sharing a group id count as one area. They register with the
// nearest TapRegionSurface, which sees every pointer down after the regions
// on its path (an app puts one at its root).
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/framework/state.h"
#include "ui/input/hit_test_target.h"
#include "ui/input/pointer_event.h"
#include "ui/rendering/render_hit_test_behavior.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace ui {

class RenderTapRegion;

// The regions of one surface (shared, so that a region never outlives it unsafely).
class TapRegionRegistry {
 public:
  void add(RenderTapRegion& region) { regions_.insert(&region); }
  void remove(RenderTapRegion& region);
  // A region on the hit-test path of `down` (before the surface sees it).
  void noteHit(RenderTapRegion& region, const PointerEvent& down);
  // Tells each region whether `down` was inside its group.
  void dispatch(const PointerEvent& down);

 private:
  std::set<RenderTapRegion*> regions_;
  // The regions the current down of each pointer hit.
  struct Hits {
    Duration timeStamp{0};
    std::set<RenderTapRegion*> regions;
  };
  std::map<int, Hits> hits_;
};

class RenderTapRegion final : public RenderProxyBoxWithHitTestBehavior, public HitTestTarget {
 public:
  using Fn = std::function<void(const PointerEvent&)>;
  struct Config {
    Fn onTapOutside;
    Fn onTapInside;
    std::string groupId;
    bool enabled = true;
  };
  RenderTapRegion(std::weak_ptr<TapRegionRegistry> registry, Config config, HitTestBehavior behavior);
  ~RenderTapRegion() override;
  void setConfig(Config config) { config_ = std::move(config); }
  const Config& config() const { return config_; }
  void attach(PipelineOwner& owner) override;
  void detach() override;
  void handleEvent(const PointerEvent& event, const HitTestEntry& entry) override;

 private:
  std::weak_ptr<TapRegionRegistry> registry_;
  Config config_;
};

class TapRegionSurface final : public StatefulWidget {
 public:
  struct Props {
    WidgetRef child = {};
    Key key = {};
  };
  explicit TapRegionSurface(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class TapRegion final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    RenderTapRegion::Fn onTapOutside = {};
    RenderTapRegion::Fn onTapInside = {};
    // Regions with the same non-empty id are one area.
    std::string groupId = {};
    bool enabled = true;
    // Translucent: its whole area counts, where nothing on top hides it,
    // and what lies behind still gets the down.
    HitTestBehavior behavior = HitTestBehavior::translucent;
    WidgetRef child = {};
    Key key = {};
  };
  explicit TapRegion(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
