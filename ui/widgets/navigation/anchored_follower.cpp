/*
 * Creates and updates the render objects for AnchorTarget and AnchoredFollower from the shared
 * AnchorLink and the follower's placement.
 */
#include "ui/widgets/navigation/anchored_follower.h"

#include "ui/animation/ticker.h"
#include "ui/framework/view_services.h"

namespace ui {

std::unique_ptr<RenderObject> AnchorTarget::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderAnchorTarget>(props.link);
}

void AnchorTarget::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderAnchorTarget&>(r).setLink(props.link);
}

std::unique_ptr<RenderObject> AnchoredFollower::createRenderObject(BuildContext& context) const {
  auto follower = std::make_unique<RenderFollower>(props.link, props.placement);
  // Only when the view provides tickers does an anchor move schedule a new frame; without them the
  // follower gets no callback.
  if (const ViewServicesData* services = ViewServices::maybeOf(context); services && services->tickers) {
    FrameScheduler* scheduler = &services->tickers->scheduler();
    // The lambda holds a raw pointer to the scheduler, so the tickers must outlive the follower.
    follower->setOnAnchorMoved([scheduler] { scheduler->scheduleFrame(); });
  }
  return follower;
}

// The anchor-moved callback is set only at creation; updates change just the link and the
// placement.
void AnchoredFollower::updateRenderObject(BuildContext&, RenderObject& r) const {
  auto& follower = static_cast<RenderFollower&>(r);
  follower.setLink(props.link);
  follower.setPlacement(props.placement);
}

}  // namespace ui
