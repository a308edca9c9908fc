#include "ui/widgets/scrolling/list_wheel_scroll_view.h"

#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/effects/transform.h"
#include "ui/widgets/scrolling/clamping_scroll_physics.h"
#include "ui/widgets/scrolling/fixed_extent_scroll_physics.h"
#include "ui/widgets/scrolling/list_view.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/scrolling/scroll_notification.h"
#include "ui/widgets/scrolling/scroll_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Looping lists stand in the middle of this many rounds.
constexpr int kLoopRounds = 10000;

}  // namespace

ListWheelScrollView::Placement ListWheelScrollView::place(double offset, double radius) {
  if (radius <= 0) return {};
  // The arc length along the face is the flat offset: its angle from the middle.
  const double angle = offset / radius;
  if (std::abs(angle) >= std::numbers::pi / 2) return {.shift = 0, .scale = 0, .visible = false};
  return {.shift = radius * std::sin(angle) - offset, .scale = std::cos(angle), .visible = true};
}

namespace {

class ListWheelScrollViewState final : public State<ListWheelScrollView> {
 public:
  void initState() override { selected_ = controller().initialItem(); }
  void dispose() override {
    // The controller may outlive this list: it starts afresh elsewhere.
    controller().setLooping(0, 0);
  }

  WidgetRef build(BuildContext& context) override {
    const ListWheelScrollView::Props& p = widget().props;
    FixedExtentScrollController* c = &controller();
    c->setItemExtent(p.itemExtent);
    c->setLooping(p.looping ? p.itemCount : 0, kLoopRounds);
    ScrollPhysicsRef physics = p.snapping
                                   ? ScrollPhysicsRef(std::make_shared<const FixedExtentScrollPhysics>(p.itemExtent))
                                   : ScrollPhysicsRef(std::make_shared<const ClampingScrollPhysics>());
    const int count = p.looping ? p.itemCount * kLoopRounds : p.itemCount;
    auto list = [props = p, c, physics, count](BuildContext&, const BoxConstraints& box) -> WidgetRef {
      const double viewport = std::isfinite(box.maxHeight) ? box.maxHeight : props.itemExtent;
      const double radius = props.diameterRatio * viewport / 2;
      const double pad = std::max(0.0, (viewport - props.itemExtent) / 2);
      auto item = [props, c, radius, viewport, pad](BuildContext& context, int index) -> WidgetRef {
        const int real = props.itemCount > 0 ? index % props.itemCount : index;
        WidgetRef child = props.itemBuilder ? props.itemBuilder(context, real) : nullptr;
        if (!child) return nullptr;
        // Each frame of scrolling bends the item anew; the item itself is not rebuilt.
        return make<ListenableBuilder>({
            .listenable = c,
            .builder = [props, c, child, index, radius, viewport, pad](BuildContext&, const WidgetRef&) -> WidgetRef {
              const double pixels = c->positions().size() == 1 ? c->positions().front()->pixels() : 0;
              const double middle = pad + index * props.itemExtent + props.itemExtent / 2 - pixels;
              const double offset = middle - viewport / 2;
              const auto placed = ListWheelScrollView::place(offset, radius);
              if (!placed.visible) return make<Opacity>({.opacity = 0, .child = child});
              double scale = placed.scale;
              // The magnifier enlarges what sits in the middle band.
              if (props.useMagnifier && std::abs(offset) < props.itemExtent / 2) scale *= props.magnification;
              Matrix4 m = Matrix4::translation(props.offAxisFraction * viewport * (1 - placed.scale), placed.shift);
              m = m * Matrix4::scaling(scale, scale);
              const double fade = std::abs(offset) < props.itemExtent / 2
                                      ? 1.0
                                      : props.overAndUnderCenterOpacity +
                                            (1 - props.overAndUnderCenterOpacity) * placed.scale;
              return make<Opacity>(
                  {.opacity = std::clamp(fade, 0.0, 1.0),
                   .child = make<Transform>({.transform = m, .alignment = Alignment::center(), .child = child})});
            },
        });
      };
      return make<ListView>({.controller = c,
                             .physics = physics,
                             .padding = EdgeInsets::symmetric(0, pad),
                             .itemExtent = props.itemExtent,
                             .itemBuilder = item,
                             .itemCount = count,
                             .addRepaintBoundaries = false});
    };
    return make<NotificationListener<ScrollUpdateNotification>>({
        .onNotification =
            [this](const ScrollUpdateNotification& n) {
              const auto& props = widget().props;
              if (n.depth() != 0 || props.itemExtent <= 0) return false;
              int item = int(std::round(n.metrics.pixels / props.itemExtent));
              if (props.looping && props.itemCount > 0) item %= props.itemCount;
              if (item != selected_) {
                selected_ = item;
                if (const auto fn = props.onSelectedItemChanged) fn(item);
              }
              return false;
            },
        // Pages and wheels show no scrollbar.
        .child = make<ScrollConfiguration>({.behavior = ScrollConfiguration::withoutScrollbars(context),
                                            .child = make<LayoutBuilder>({.builder = list})}),
    });
  }

 private:
  FixedExtentScrollController& controller() { return widget().props.controller ? *widget().props.controller : own_; }
  FixedExtentScrollController own_{{.initialItem = 0}};
  int selected_ = 0;
};

}  // namespace

std::unique_ptr<StateBase> ListWheelScrollView::createState() const {
  return std::make_unique<ListWheelScrollViewState>();
}

}  // namespace ui
