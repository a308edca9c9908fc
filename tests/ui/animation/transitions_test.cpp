// Explicit transitions follow the caller's controller frame by frame.
#include "ui/widgets/animation/transitions.h"
#include "ui/animation/animation_controller.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_opacity.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using std::chrono::milliseconds;

TEST(Transitions, FadeAndSizeFollowTheController) {
  TestHost host{{400, 300}};
  auto controller = std::make_shared<AnimationController>(host.view().tickers(), AnimationController::Options{
                                                                                     .duration = milliseconds(100)});
  host.pumpWidget(make<Align>(
      {.alignment = Alignment::topLeft(),
       .child = make<Row>({.children = {
                               make<FadeTransition>({.animation = controller,
                                                     .child = make<SizedBox>({.width = 10.0, .height = 10.0})}),
                               make<SizeTransition>({.animation = controller,
                                                     .child = make<SizedBox>(
                                                         {.width = 40.0, .height = 80.0, .key = ValueKey("grow")})}),
                           }})}));
  auto alpha = [&] {
    return dynamic_cast<RenderOpacity&>(*host.find(Finder::byType<Opacity>()).findRenderObject()).alpha();
  };
  auto sizeBox = [&] { return host.renderBox(Finder::byType<SizeTransition>()).size(); };
  EXPECT_EQ(alpha(), 0);
  EXPECT_EQ(sizeBox().height, 0);
  controller->forward();
  host.pump();
  host.pump(milliseconds(50));
  EXPECT_NEAR(alpha(), 128, 1);
  EXPECT_NEAR(sizeBox().height, 40, 1e-6);
  EXPECT_EQ(sizeBox().width, 40);
  host.pump(milliseconds(50));
  EXPECT_EQ(alpha(), 255);
  EXPECT_EQ(sizeBox().height, 80);
  // Replaced by a tree without it: no more listeners on the controller.
  host.pumpWidget(make<SizedBox>({}));
  EXPECT_FALSE(controller->hasListeners());
}

}  // namespace
}  // namespace ui
