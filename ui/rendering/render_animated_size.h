// A box that follows its child's size over time: when the child's size
// changes it animates its own size from where it is to the new one, driven
// by a controller its widget owns, aligning the child inside itself and
// clipping it while the child is the larger. Widget: ui/widgets/animation/animated_size.h.
#pragma once

#include "ui/animation/curves.h"
#include "ui/animation/forward.h"
#include "ui/foundation/alignment.h"
#include "ui/foundation/change_notifier.h"
#include "ui/rendering/clip.h"
#include "ui/rendering/render_box.h"

#include <memory>

namespace ui {

class RenderAnimatedSize final : public RenderSingleChildBox {
 public:
  struct Config {
    Alignment alignment = Alignment::center();
    CurveRef curve = Curves::linear;
    Clip clipBehavior = Clip::hardEdge;
  };
  // `controller` runs 0..1 once per size change; this box restarts it.
  RenderAnimatedSize(std::shared_ptr<AnimationController> controller, Config config);
  ~RenderAnimatedSize() override;
  void setConfig(Config config);
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;

 private:
  // The animated size at the controller's current value.
  Size currentSize() const;

  std::shared_ptr<AnimationController> controller_;
  ListenerId listener_ = 0;
  Config config_;
  bool measured_ = false;  // begin_/end_ hold a child size
  Size begin_;
  Size end_;
  bool restarting_ = false;  // our own restart must not dirty the layout in progress
  bool childOverflows_ = false;
};

}  // namespace ui
