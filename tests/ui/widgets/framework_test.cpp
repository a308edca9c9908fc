// The element tree: state lifecycle, reconciliation by type and key,
// global-key reparenting, build-error isolation, dirty-only rebuilds.
#include "tests/ui/support/probe.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/error_widget.h"
#include "ui/hosts/test_host.h"
#include "ui/rendering/render_constrained_box.h"
#include "ui/rendering/render_error_box.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/builders/stateful_builder.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/input/mouse_region.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/stack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui {
namespace {

using test::Probe;
using test::ProbeLog;
using test::ProbeState;

// Each test gets a fresh 200x200 host, one ProbeLog that every Probe appends its lifecycle events
// to, and a debug-print sink that collects diagnostics for the checks.
class Framework : public ::testing::Test {
 protected:
  std::shared_ptr<ProbeLog> log = std::make_shared<ProbeLog>();
  TestHost host{{200, 200}};
  // The lambda only writes to diagnostics when a line is printed, which happens after both members
  // exist.
  ScopedDebugPrintSink quiet{[this](std::string_view line) { diagnostics.emplace_back(line); }};
  std::vector<std::string> diagnostics;

  WidgetRef probe(std::string label, Key key = {}) {
    return make<Probe>({.label = std::move(label), .log = log, .key = std::move(key)});
  }
  WidgetRef column(WidgetList children) { return make<Column>({.children = std::move(children)}); }
};

TEST_F(Framework, StateSurvivesParentRebuildAndSeesNewWidget) {
  host.pumpWidget(column({probe("a")}));
  ProbeState& first = host.state<ProbeState>(Finder::byType<Probe>());
  host.pumpWidget(column({probe("a2")}));
  ProbeState& second = host.state<ProbeState>(Finder::byType<Probe>());
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.widget().props.label, "a2");
  // The #1 suffix stays the same across the rebuild, matching one state that gets update then
  // build, with no second init and no dispose.
  EXPECT_EQ(log->events,
            (std::vector<std::string>{"init:a#1", "deps:a#1", "build:a#1", "update:a2#1", "build:a2#1"}));
}

TEST_F(Framework, TypeOrKeyChangeCreatesFreshState) {
  struct Case {
    const char* name;
    WidgetRef before, after;
  } cases[] = {
      {"type", probe("p"), make<SizedBox>({.width = 1.0})},
      {"key", probe("p", ValueKey(1)), probe("p", ValueKey(2))},
      {"key kind", probe("p", ValueKey(1)), probe("p", ValueKey("1"))},
  };
  // Each case clears the log first and ends by pumping an empty box, so the counts only see this
  // case's events.
  for (const auto& c : cases) {
    log->events.clear();
    host.pumpWidget(column({c.before}));
    host.pumpWidget(column({c.after}));
    // Old state disposed (after the frame), new one (if any) initialised.
    EXPECT_EQ(log->count("dispose"), 1) << c.name;
    // Two inits when the new widget is also a Probe (the old state plus a fresh one), one when it
    // is a SizedBox; ValueKey(1) and ValueKey("1") count as different keys.
    EXPECT_EQ(log->count("init"), typeid(*c.after) == typeid(Probe) ? 2 : 1) << c.name;
    host.pumpWidget(SizedBox::shrink());
  }
}

TEST_F(Framework, KeyedChildrenKeepStateWhenReordered) {
  host.pumpWidget(column({probe("a", ValueKey("a")), probe("b", ValueKey("b")), probe("c", ValueKey("c"))}));
  std::map<std::string, ProbeState*> before;
  // Records each keyed state's address so identity can be compared after the reorder.
  for (const char* k : {"a", "b", "c"}) before[k] = &host.state<ProbeState>(Finder::byKey(ValueKey(k)));
  // Reverse, drop b, insert d in the middle.
  host.pumpWidget(column({probe("c", ValueKey("c")), probe("d", ValueKey("d")), probe("a", ValueKey("a"))}));
  EXPECT_EQ(&host.state<ProbeState>(Finder::byKey(ValueKey("a"))), before["a"]);
  EXPECT_EQ(&host.state<ProbeState>(Finder::byKey(ValueKey("c"))), before["c"]);
  EXPECT_FALSE(host.exists(Finder::byKey(ValueKey("b"))));
  // Only b's state is disposed; d gets a new state rather than taking over b's.
  EXPECT_EQ(log->count("dispose"), 1);
  // Render children follow the new order: c at the top, then d, then a.
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("c"))).top, 0);
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("d"))).top, 10);
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("a"))).top, 20);
}

TEST_F(Framework, DuplicateSiblingKeysAreReconciledAsUnkeyed) {
  // Both repeats land in the middle of the list, where children match by key.
  host.pumpWidget(column({probe("d1", ValueKey("d")), probe("d2", ValueKey("d")), probe("a", ValueKey("a"))}));
  host.pumpWidget(column({probe("a", ValueKey("a")), probe("d1", ValueKey("d")), probe("d2", ValueKey("d"))}));
  // One old "d" moved, the repeat left the tree properly: disposed once,
  // replaced by a fresh state.
  EXPECT_EQ(log->count("dispose"), 1);
  // Three inits on the first pump plus one for the replacement d make 4; after the final empty
  // pump all 4 states are disposed.
  EXPECT_EQ(log->count("init"), 4);
  ASSERT_EQ(host.findAll(Finder::byKey(ValueKey("d"))).size(), 2u);
  // A diagnostic naming the duplicate key must have been printed through the fixture's sink.
  EXPECT_NE(std::find_if(diagnostics.begin(), diagnostics.end(),
                         [](const std::string& l) {
                           return l.find("duplicate key") != std::string::npos &&
                                  l.find(ValueKey("d").toString()) != std::string::npos;
                         }),
            diagnostics.end());
  // The render children are exactly the three shown, in order.
  EXPECT_EQ(host.globalRect(Finder::byKey(ValueKey("a"))).top, 0);
  const auto ds = host.findAll(Finder::byKey(ValueKey("d")));
  EXPECT_EQ(ds[0]->findRenderBox()->localToGlobal({}).dy, 10);
  EXPECT_EQ(ds[1]->findRenderBox()->localToGlobal({}).dy, 20);
  // The column has exactly three render children, so the disposed d's render box was removed from
  // it.
  EXPECT_EQ(static_cast<RenderContainerBox&>(host.renderBox(Finder::byType<Column>())).childCount(), 3);
  host.pumpWidget(SizedBox::shrink());
  EXPECT_EQ(log->count("dispose"), 4);
}

TEST_F(Framework, UnkeyedChildrenMatchByPosition) {
  host.pumpWidget(column({probe("x"), probe("y")}));
  // Picks the element whose Probe is labelled "x" at this point; first keeps pointing at that same
  // state after the swap.
  ProbeState& first = host.state<ProbeState>(Finder::byPredicate("first probe", [](const Element& e) {
    auto* p = dynamic_cast<const Probe*>(&e.widget());
    return p && p->props.label == "x";
  }));
  host.pumpWidget(column({probe("y"), probe("x")}));
  // Without keys the first element now shows "y" with the old state.
  EXPECT_EQ(first.widget().props.label, "y");
  // No new state is created: both elements are updated in place with the other widget.
  EXPECT_EQ(log->count("init"), 2);
}

TEST_F(Framework, GlobalKeyMovesStateToAnotherParentInOneFrame) {
  const GlobalKey key("moving");
  // Puts the keyed probe either inside the Padding or inside the centred Row, with a shrink box in
  // the other slot, so only the probe's parent changes between the two layouts.
  auto layout = [&](bool inFirst) {
    auto keyed = probe("m", key);
    return column({
        make<Padding>({.padding = EdgeInsets::all(1), .child = inFirst ? keyed : SizedBox::shrink()}),
        make<Center>({.child = make<Row>(
                          {.mainAxisSize = MainAxisSize::min, .children = {inFirst ? SizedBox::shrink() : keyed}})}),
    });
  };
  host.pumpWidget(layout(true));
  auto* original = key.currentState<ProbeState>();
  ASSERT_NE(original, nullptr);
  host.pumpWidget(layout(false));
  EXPECT_EQ(key.currentState<ProbeState>(), original);
  EXPECT_EQ(log->count("init"), 1);
  EXPECT_EQ(log->count("dispose"), 0);
  // Its render box now sits in the row, centred horizontally.
  RenderBox* box = key.currentRenderBox();
  ASSERT_NE(box, nullptr);
  // The Row sizes itself to the 10-px probe, and Center places it at (200 - 10) / 2 = 95.
  EXPECT_EQ(box->localToGlobal({}).dx, 95);
  // And back the other way.
  host.pumpWidget(layout(true));
  EXPECT_EQ(key.currentState<ProbeState>(), original);
  // Column centres the 12-px padding box: 94 + 1.
  EXPECT_EQ(key.currentRenderBox()->localToGlobal({}), (Offset{95, 1}));
  host.pumpWidget(SizedBox::shrink());
  // Once the subtree is gone the global key no longer resolves to an element, and its one state
  // has been disposed exactly once.
  EXPECT_EQ(key.currentElement(), nullptr);
  EXPECT_EQ(log->count("dispose"), 1);
}

TEST_F(Framework, ThrowingBuildBecomesErrorWidgetInPlace) {
  // The builder always throws, so its element must be replaced by an ErrorWidget that carries the
  // exception's message.
  auto throwing = make<Builder>({.builder = [](BuildContext&) -> WidgetRef { throw std::runtime_error("boom"); }});
  host.pumpWidget(column({
      make<SizedBox>({.height = 20.0, .child = throwing}),
      probe("sibling"),
  }));
  const auto errors = host.findAll(Finder::byType<ErrorWidget>());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(static_cast<const ErrorWidget&>(errors[0]->widget()).props.message, "boom");
  // The sibling still builds exactly once, so the failure does not stop the rest of the column
  // from building.
  EXPECT_EQ(log->count("build:sibling"), 1);
  EXPECT_FALSE(diagnostics.empty());
  // The error box fills its slot (200x20) and paints the error colour.
  EXPECT_EQ(host.globalRect(Finder::byType<ErrorWidget>()), Rect::fromLTWH(0, 0, 200, 20));
  const QImage image = host.render();
  EXPECT_EQ(host.pixelAt({2, 2}, image), QColor(0xB0, 0x00, 0x20));
}

// Where a failing widget throws.
enum class FailAt { initState, build, renderObjectUpdate, renderObjectRebuild };

// A 10x10 leaf whose render-object update calls `fail` when set.
class FailingLeaf final : public LeafRenderObjectWidget {
 public:
  struct Props {
    std::function<void()> fail = {};
  };
  explicit FailingLeaf(Props p) : LeafRenderObjectWidget(Key{}), props(std::move(p)) {}
  std::unique_ptr<RenderObject> createRenderObject(BuildContext&) const override {
    // Tight constraints make the leaf a fixed 10x10 box.
    return std::make_unique<RenderConstrainedBox>(BoxConstraints::tight({10, 10}));
  }
  // Throws on update rather than creation; the test reaches this by pumping the tree a second time
  // or by rebuilding the leaf's element.
  void updateRenderObject(BuildContext&, RenderObject&) const override {
    if (props.fail) props.fail();
  }
  const Props props;
};

class Failing final : public StatefulWidget {
 public:
  struct Props {
    FailAt at = FailAt::build;
    std::function<void()> fail = {};
    // Shared counter that the test reads after the state is gone, to see how many builds ran.
    std::shared_ptr<int> builds = {};
  };
  explicit Failing(Props p) : StatefulWidget(Key{}), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class FailingState final : public State<Failing> {
 public:
  void initState() override {
    if (widget().props.at == FailAt::initState) widget().props.fail();
  }
  WidgetRef build(BuildContext&) override {
    // Counted before any throw, so a build that fails still counts.
    ++*widget().props.builds;
    const FailAt at = widget().props.at;
    if (at == FailAt::build) widget().props.fail();
    const bool leafFails = at == FailAt::renderObjectUpdate || at == FailAt::renderObjectRebuild;
    // Only the two render-object sites pass fail on to the leaf; the others pass nullptr, so the
    // leaf's update does nothing.
    return make<FailingLeaf>({.fail = leafFails ? widget().props.fail : nullptr});
  }
};

std::unique_ptr<StateBase> Failing::createState() const { return std::make_unique<FailingState>(); }

TEST_F(Framework, AnyExceptionBecomesAnErrorInPlaceAndLaterFramesBuild) {
  const struct Kind {
    const char* name;
    std::function<void()> fail;
  } kinds[] = {
      {"std::exception", [] { throw std::runtime_error("boom"); }},
      {"int", [] { throw 42; }},
  };
  const FailAt sites[] = {FailAt::initState, FailAt::build, FailAt::renderObjectUpdate, FailAt::renderObjectRebuild};
  for (const Kind& kind : kinds) {
    for (const FailAt at : sites) {
      // int(at) numbers the sites 0 to 3 in enum order, which names the site in failure messages.
      const std::string name = std::string(kind.name) + " at site " + std::to_string(int(at));
      auto builds = std::make_shared<int>(0);
      auto tree = [&] {
        return column({make<Failing>({.at = at, .fail = kind.fail, .builds = builds}), probe("sibling")});
      };
      log->events.clear();
      EXPECT_NO_THROW({
        host.pumpWidget(tree());
        // The render object's update runs when its widget changes, or when
        // its element is rebuilt (e.g. for an inherited dependency).
        if (at == FailAt::renderObjectUpdate) host.pumpWidget(tree());
        if (at == FailAt::renderObjectRebuild) {
          // Marks the leaf's element dirty, so the next frame rebuilds it and reaches
          // updateRenderObject without any widget change.
          host.find(Finder::byType<FailingLeaf>()).markNeedsBuild();
          host.pump();
        }
      }) << name;
      // At the render-object sites the failure may show as a RenderErrorBox under the leaf instead
      // of an ErrorWidget, and either passes.
      const bool leafShowsError = host.exists(Finder::byType<FailingLeaf>()) &&
                                  dynamic_cast<RenderErrorBox*>(
                                      host.find(Finder::byType<FailingLeaf>()).findRenderObject());
      EXPECT_TRUE(host.exists(Finder::byType<ErrorWidget>()) || leafShowsError) << name;
      // A state whose initState threw is never asked to build.
      if (at == FailAt::initState) {
        EXPECT_EQ(*builds, 0) << name;
      }
      // Later frames still build.
      auto& sibling = host.state<ProbeState>(Finder::byType<Probe>());
      const int before = sibling.builds;
      // One bump must give exactly one more sibling build, proving the frame after the failure
      // still runs the build phase.
      sibling.bump();
      EXPECT_NO_THROW(host.pump()) << name;
      EXPECT_EQ(sibling.builds, before + 1) << name;
      // Clears the tree so the next kind and site pair starts from an empty host.
      host.pumpWidget(SizedBox::shrink());
    }
  }
}

TEST_F(Framework, OnlyDirtyElementsRebuildAndIdleFramesDoNothing) {
  host.pumpWidget(column({probe("a"), probe("b")}));
  // After the initial pump nothing is dirty, so no frame is requested.
  EXPECT_FALSE(host.view().needsFrame());
  host.pump();
  // A forced pump with nothing dirty rebuilds no element and repaints no boundary.
  EXPECT_EQ(host.lastFrame().elementsRebuilt, 0);
  EXPECT_EQ(host.lastFrame().boundariesRepainted, 0);

  auto& b = host.state<ProbeState>(Finder::byPredicate("b", [](const Element& e) {
    auto* p = dynamic_cast<const Probe*>(&e.widget());
    return p && p->props.label == "b";
  }));
  b.bump();
  b.bump();  // twice in one frame: still one rebuild
  EXPECT_TRUE(host.view().needsFrame());
  host.pump();
  EXPECT_EQ(host.lastFrame().elementsRebuilt, 1);
  // b has built twice (at mount and now), while a has only built at mount.
  EXPECT_EQ(log->count("build:b"), 2);
  EXPECT_EQ(log->count("build:a"), 1);
}

TEST_F(Framework, EverySetStateGetsAFrame) {
  // As in a window: a frame nobody requested never comes.
  host.setFramePolicy(TestHost::FramePolicy::requestedOnly);
  int builds = 0;
  // SetState handles captured from each builder, so the cases can mark them dirty from outside.
  StatefulBuilder::SetState setCounter, moveRegion;
  double regionLeft = 0;
  host.pumpWidget(make<Stack>(
      {.children = {
           make<StatefulBuilder>({.builder =
                                      [&](BuildContext&, const StatefulBuilder::SetState& set) {
                                        setCounter = set;
                                        ++builds;
                                        return SizedBox::shrink();
                                      }}),
           make<StatefulBuilder>({.builder =
                                      [&](BuildContext&, const StatefulBuilder::SetState& set) {
                                        moveRegion = set;
                                        return make<Positioned>(
                                            {.left = regionLeft,
                                             .top = 0.0,
                                             .width = 50.0,
                                             .height = 50.0,
                                             .child = make<MouseRegion>(
                                                 {.onEnter = [&](const PointerEvent&) { setCounter([] {}); }})});
                                      }}),
       }}));
  // The mouse is parked at (125, 25): outside the region while it spans 0 to 50, inside once it
  // moves to 100 to 150.
  host.hoverAt({125, 25});

  struct Case {
    const char* name;
    std::function<void()> act;  // ends with a setState somewhere in a frame
  } cases[] = {
      {"hover callback after the frame",
       [&] {
         // The region moves under the still mouse: the tracker's enter
         // callback runs once the frame is laid out.
         moveRegion([&] { regionLeft = 100; });
         host.pump();
       }},
      {"post-frame callback",
       [&] {
         // A setState made in a post-frame callback, after the frame's build, must request another
         // frame, which the loop's extra pump then builds.
         host.view().scheduler().addPostFrameCallback([&](Duration) { setCounter([] {}); });
         host.view().scheduler().scheduleFrame();
         host.pump();
       }},
      {"a later setState while an earlier one still waits",
       [&] {
         // A setState after the pipeline, in a frame callback the view knows
         // nothing of, comes too late for that frame; the next one asks.
         bool once = true;
         // once is copied into the mutable lambda, so setCounter runs only on the first frame this
         // persistent callback sees.
         host.view().scheduler().addPersistentFrameCallback([&, once](Duration) mutable {
           if (std::exchange(once, false)) setCounter([] {});
         });
         host.view().scheduler().scheduleFrame();
         host.pump();
         // A second setState while the first still waits must not be lost or doubled; the loop
         // expects exactly one more build.
         setCounter([] {});
       }},
  };
  for (auto& c : cases) {
    const int before = builds;
    c.act();
    host.pump();
    // Each case must give exactly one counter build and leave no frame pending.
    EXPECT_EQ(builds, before + 1) << c.name;
    EXPECT_FALSE(host.view().needsFrame()) << c.name;
  }
}

// A state that keeps notifying after it left the tree (a late listener).
class LateNotifier final : public StatefulWidget {
 public:
  LateNotifier() = default;
  std::unique_ptr<StateBase> createState() const override;
};
class LateNotifierState final : public State<LateNotifier> {
 public:
  WidgetRef build(BuildContext&) override { return SizedBox::shrink(); }
  // Calls setState from dispose; the test expects it to be ignored and reported in a diagnostic
  // containing "disposed".
  void dispose() override {
    setState([] {});
  }
};
std::unique_ptr<StateBase> LateNotifier::createState() const { return std::make_unique<LateNotifierState>(); }

TEST_F(Framework, SetStateAfterDisposeIsIgnored) {
  host.pumpWidget(std::make_shared<const LateNotifier>());
  host.pumpWidget(SizedBox::shrink());
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_NE(diagnostics.back().find("disposed"), std::string::npos);
  // The ignored setState must not have scheduled a frame.
  EXPECT_FALSE(host.view().needsFrame());
}

TEST_F(Framework, DirtyParentAndChildBuildOnceInDepthOrder) {
  std::vector<std::string> order;
  StatefulBuilder::SetState outerSet, innerSet;
  // The inner builder is a new widget on every outer build, so an outer rebuild also updates the
  // inner element.
  host.pumpWidget(make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s) {
    outerSet = s;
    order.push_back("outer");
    return make<StatefulBuilder>({.builder = [&](BuildContext&, const StatefulBuilder::SetState& s2) {
      innerSet = s2;
      order.push_back("inner");
      return SizedBox::shrink();
    }});
  }}));
  order.clear();
  innerSet([] {});
  // Inner is marked dirty before outer, yet the frame builds outer first, in depth order.
  outerSet([] {});
  host.pump();
  // Outer first; the inner element, rebuilt by its parent's new widget, is
  // not built a second time.
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
}  // namespace ui
