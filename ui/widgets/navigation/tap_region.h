// Tap regions: a TapRegion hears pointer downs outside (and inside) its
// area, for text fields, menus and search bars that close when the user
// clicks elsewhere. Regions sharing a group id count as one area. They
// register with the nearest TapRegionSurface, which sees every pointer
// down (an app puts one at its root).
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/framework/state.h"
#include "ui/input/pointer_event.h"
#include "ui/rendering/render_box.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace ui {

class RenderTapRegion;

// The regions of one surface (shared, so that a region never outlives it unsafely).
class TapRegionRegistry {
 public:
  void add(RenderTapRegion& region) { regions_.insert(&region); }
  void remove(RenderTapRegion& region) { regions_.erase(&region); }
  // Tells each region whether a pointer down at `global` was inside its group.
  void dispatch(const PointerEvent& down);

 private:
  std::set<RenderTapRegion*> regions_;
};

class RenderTapRegion final : public RenderSingleChildBox {
 public:
  using Fn = std::function<void(const PointerEvent&)>;
  struct Config {
    Fn onTapOutside;
    Fn onTapInside;
    std::string groupId;
    bool enabled = true;
  };
  RenderTapRegion(std::weak_ptr<TapRegionRegistry> registry, Config config);
  ~RenderTapRegion() override;
  void setConfig(Config config) { config_ = std::move(config); }
  const Config& config() const { return config_; }
  void attach(PipelineOwner& owner) override;
  void detach() override;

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
