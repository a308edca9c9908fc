// The window host on the offscreen platform: it lays out to the window size,
// paints through its backing store when exposed, follows resizes, and lets a
// callback refuse a close request.
#include "ui/hosts/window_host.h"
#include "ui/widgets/effects/colored_box.h"
#include "ui/widgets/layout/padding.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace ui {
namespace {

void processEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(WindowHost, PaintsRelayoutsAndAsksBeforeClosing) {
  WindowHost window;
  window.resize(120, 80);
  window.setWidget(make<ColoredBox>({.color = Color(0xFF3366CC), .key = ValueKey("fill")}));
  window.show();
  processEventsUntil([&] { return window.framesPresented() > 0; });
  ASSERT_GT(window.framesPresented(), 0);
  EXPECT_EQ(window.view().renderView().size(), (Size{120, 80}));

  window.resize(200, 100);
  processEventsUntil([&] { return window.view().renderView().size() == Size{200, 100}; });
  EXPECT_EQ(window.view().renderView().size(), (Size{200, 100}));
  EXPECT_EQ(window.view().mediaQueryData().size, (Size{200, 100}));

  int asked = 0;
  window.setOnCloseRequested([&] {
    ++asked;
    return false;
  });
  QCloseEvent close;
  QCoreApplication::sendEvent(&window, &close);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(close.isAccepted());
}

}  // namespace
}  // namespace ui
