// The semantics debugger: outlines drawn where the nodes are, following
// changes of the tree alone, and switched on and off by the application
// widgets without losing the application's state.
#include "ui/widgets/semantics/semantics_debugger.h"
#include "ui/cupertino/cupertino_app.h"
#include "ui/hosts/test_host.h"
#include "ui/material/app/material_app.h"
#include "ui/material/buttons/elevated_button.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/semantics/exclude_semantics.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// The colour the debugger is expected to draw around the button's node. outlined() compares the
// sampled pixels with it.
const QColor kButtonOutline(0x15, 0x65, 0xC0);
const Key kButton = ValueKey(std::string("button"));

// A button at (40, 60), 120 x 40, that the semantics tree may or may not see.
WidgetRef page(bool excluded) {
  // Padding puts the button at (40, 60), and Align at the top-left lets the SizedBox keep its 120
  // x 40 size. ExcludeSemantics decides whether the button has a semantics node that can be
  // outlined.
  return make<Padding>({
      .padding = EdgeInsets{.left = 40, .top = 60},
      .child = make<Align>({
          .alignment = Alignment::topLeft(),
          .child = make<RepaintBoundary>({.child = make<ExcludeSemantics>({
                                              .excluding = excluded,
                                              .child = make<SizedBox>({
                                                  .width = 120,
                                                  .height = 40,
                                                  .child = make<material::ElevatedButton>(
                                                      {.onPressed = [] {}, .child = make<Text>({.data = "Press"})}),
                                                  .key = kButton,
                                              }),
                                          })}),
      }),
  });
}

class SemanticsDebuggerTest : public ::testing::Test {
 protected:
  TestHost host{{400, 300}};

  // Whether the button's left and bottom edges carry the button outline.
  bool outlined() {
    // A new image is rendered on each call, so the check always sees the current frame.
    const QImage image = host.render();
    const Rect r = host.globalRect(Finder::byKey(kButton));
    // Samples just inside the left edge at mid-height (x = 40.25) and just inside the bottom at
    // mid-width (y = 100 - 0.75 = 99.25). Both pixels must match, so an outline that is only
    // partly drawn counts as false.
    return host.pixelAt({r.left + 0.25, r.center().dy}, image) == kButtonOutline &&
           host.pixelAt({r.center().dx, r.bottom - 0.75}, image) == kButtonOutline;
  }
};

TEST_F(SemanticsDebuggerTest, OutlinesFollowTheTreeAlone) {
  host.pumpWidget(make<SemanticsDebugger>({.child = page(false)}));
  // The first outline is expected only after one more frame. Later changes in this test are
  // checked right after pumpWidget.
  host.pump();
  EXPECT_TRUE(outlined());
  // Only the semantics change (no layout, no paint of the button): the
  // overlay still follows.
  host.pumpWidget(make<SemanticsDebugger>({.child = page(true)}));
  EXPECT_FALSE(outlined());
  host.pumpWidget(make<SemanticsDebugger>({.child = page(false)}));
  EXPECT_TRUE(outlined());
}

TEST_F(SemanticsDebuggerTest, ApplicationsSwitchItWithoutLosingState) {
  // Each case names an application widget and builds it with the debugger flag on or off around a
  // given home.
  struct Case {
    const char* name;
    std::function<WidgetRef(bool on, WidgetRef home)> app;
  };
  const Case cases[] = {
      {"material",
       [](bool on, WidgetRef home) {
         return make<material::MaterialApp>({.home = std::move(home), .showSemanticsDebugger = on});
       }},
      {"iOS-style",
       [](bool on, WidgetRef home) {
         return make<cupertino::CupertinoApp>({.home = std::move(home), .showSemanticsDebugger = on});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new StatefulBuilder widget is made for every pump. If the State pointer stays the same,
    // the home's element was kept rather than mounted again.
    auto home = [] {
      return make<StatefulBuilder>({.builder = [](BuildContext&, const auto&) { return page(false); }});
    };
    host.pumpWidget(c.app(false, home()));
    // The State pointer is only compared for identity afterwards and is never dereferenced.
    const StateBase* state = host.find(Finder::byType<StatefulBuilder>()).stateOrNull();
    EXPECT_FALSE(outlined());
    // With the flag off, the pipeline is expected to hold no semantics owner at all.
    EXPECT_EQ(host.view().pipelineOwner().semanticsOwner(), nullptr) << "off keeps no tree";

    host.pumpWidget(c.app(true, home()));
    host.pump();
    EXPECT_TRUE(outlined());
    // Switching the debugger on must keep the home's state.
    EXPECT_EQ(host.find(Finder::byType<StatefulBuilder>()).stateOrNull(), state);

    host.pumpWidget(c.app(false, home()));
    EXPECT_FALSE(outlined());
    // Switching it off again must drop the semantics owner, even though it existed while the
    // debugger was on.
    EXPECT_EQ(host.view().pipelineOwner().semanticsOwner(), nullptr);
    EXPECT_EQ(host.find(Finder::byType<StatefulBuilder>()).stateOrNull(), state);
    // Replacing the app with an empty box throws away the app and its state, so the next case
    // starts from nothing.
    host.pumpWidget(make<SizedBox>({}));
  }
}

}  // namespace
}  // namespace ui
