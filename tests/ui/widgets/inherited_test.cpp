// Values flowing down (inherited widgets, notifiers, media query, providers,
// selectors) and notifications flowing up.
#include "tests/ui/support/probe.h"
#include "ui/framework/notification.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/effects/offstage.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/scopes/app_root.h"
#include "ui/widgets/scopes/directionality.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/scopes/provider.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using test::Counted;

// A test-only inherited widget carrying one int. updateShouldNotify is true only when notify is
// set and the value differs from the old widget's value. For example, 1→2 notifies, 3→3 does not,
// and any change with notify false does not.
class Theme final : public InheritedWidget {
 public:
  struct Props {
    int value = 0;
    bool notify = true;  // what updateShouldNotify answers on change
    WidgetRef child = {};
    Key key = {};
  };
  // Base classes are built before members, so p.key is read here before props takes p by move.
  explicit Theme(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  // The cast assumes the old widget is a Theme.
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return props.notify && static_cast<const Theme&>(old).props.value != props.value;
  }
  const Props props;
};

// The counters are shared_ptrs so each Counted widget and the test read the same number. lastSeen
// stays -1 until the dependent has built under a Theme.
struct Counts {
  std::shared_ptr<int> dependent = std::make_shared<int>(0);
  std::shared_ptr<int> reader = std::make_shared<int>(0);
  std::shared_ptr<int> bystander = std::make_shared<int>(0);
  int lastSeen = -1;
};

// The child list is built once and reused, so only notification can make
// its members rebuild.
WidgetRef children(Counts& c) {
  // The dependent registers a dependency on Theme. The reader looks Theme up without registering
  // one. The bystander never looks. Each build bumps the counter shared with the test.
  return make<Column>(
      {.children = {
           make<Counted>({.builds = c.dependent,
                          .builder =
                              [&c](BuildContext& ctx) {
                                // The result is dereferenced unchecked, so this child must sit
                                // under a Theme.
                                c.lastSeen = ctx.dependOnInheritedWidgetOfExactType<Theme>()->props.value;
                                return SizedBox::shrink();
                              }}),
           make<Counted>({.builds = c.reader,
                          .builder =
                              [](BuildContext& ctx) {
                                (void)ctx.getInheritedWidgetOfExactType<Theme>();
                                // getInheritedWidgetOfExactType only reads; the expectations below
                                // show this child never rebuilds when the Theme changes.
                                return SizedBox::shrink();
                              }}),
           make<Counted>({.builds = c.bystander}),
       }});
}

// The same kids widget is passed to every Theme, so any rebuild below the Theme comes from
// notification, not from new child widgets.
TEST(InheritedWidget, OnlyDependentsRebuildAndOnlyWhenAskedTo) {
  TestHost host;
  Counts c;
  const WidgetRef kids = children(c);
  host.pumpWidget(make<Theme>({.value = 1, .child = kids}));
  // The first pump builds all three children once; the dependent sees 1.
  EXPECT_EQ(c.lastSeen, 1);
  host.pumpWidget(make<Theme>({.value = 2, .child = kids}));
  EXPECT_EQ(c.lastSeen, 2);
  // The value went 1→2 with notify on, so only the dependent built a second time.
  EXPECT_EQ(*c.dependent, 2);
  EXPECT_EQ(*c.reader, 1);
  EXPECT_EQ(*c.bystander, 1);
  // The root, its media query, the Theme (all given new widgets) and the one dependent.
  EXPECT_EQ(host.lastFrame().elementsRebuilt, 4);
  // updateShouldNotify false: nobody rebuilds even though the value changed.
  host.pumpWidget(make<Theme>({.value = 3, .notify = false, .child = kids}));
  // The value changed 2→3, but notify is false, so the count stays at 2.
  EXPECT_EQ(*c.dependent, 2);
  // Same value: no notification either.
  host.pumpWidget(make<Theme>({.value = 3, .child = kids}));
  // The value is 3 again, so updateShouldNotify is false even with notify on.
  EXPECT_EQ(*c.dependent, 2);
}

// An InheritedNotifier over a ValueNotifier<int> with an empty key. It only stores and returns its
// child.
class CounterScope final : public InheritedNotifier {
 public:
  CounterScope(ValueNotifier<int>* n, WidgetRef child) : InheritedNotifier(n, {}), child_(std::move(child)) {}
  const WidgetRef& childWidget() const override { return child_; }

 private:
  WidgetRef child_;
};

// The dependent's count goes 1 on the first build, 2 on a notify, 3 when the notifier is swapped,
// and 4 on the new notifier's notify. The bystander stays at 1.
TEST(InheritedNotifier, DependentsRebuildOnNotifyAndOnNotifierReplacement) {
  ValueNotifier<int> a(0), b(0);  // outlive the host, whose elements listen to them
  TestHost host;
  auto builds = std::make_shared<int>(0);
  auto bystander = std::make_shared<int>(0);
  const WidgetRef kids = make<Column>(
      {.children = {make<Counted>({.builds = builds,
                                   .builder =
                                       [](BuildContext& ctx) {
                                         // Only registers the dependency; the returned scope is
                                         // not used.
                                         ctx.dependOnInheritedWidgetOfExactType<CounterScope>();
                                         return SizedBox::shrink();
                                       }}),
                    make<Counted>({.builds = bystander})}});
  host.pumpWidget(std::make_shared<CounterScope>(&a, kids));
  // Changing the notifier's value is enough to schedule a frame; no new widget is pumped.
  a.setValue(1);
  EXPECT_TRUE(host.view().needsFrame());
  // The pump runs the scheduled frame: the initial build plus the rebuild from the notify makes 2.
  host.pump();
  EXPECT_EQ(*builds, 2);
  host.pumpWidget(std::make_shared<CounterScope>(&a, kids));  // same notifier: no rebuild
  EXPECT_EQ(*builds, 2);
  host.pumpWidget(std::make_shared<CounterScope>(&b, kids));  // replaced notifier: rebuild
  EXPECT_EQ(*builds, 3);
  a.setValue(2);  // the old notifier no longer reaches the tree
  EXPECT_FALSE(host.view().needsFrame());
  // After the swap, b is the notifier the tree listens to.
  b.setValue(5);
  host.pump();
  EXPECT_EQ(*builds, 4);
  // The bystander never depends on the scope and its widget is reused, so none of the notifies
  // rebuilt it.
  EXPECT_EQ(*bystander, 1);
}

// The host is 320x480 at ratio 2.0. outer reads the data the host provides. inner sits under a
// MediaQuery that overrides size and the 24-hour flag.
TEST(MediaQuery, HostProvidesDataAndSubtreesOverride) {
  TestHost host({320, 480}, 2.0);
  MediaQueryData outer, inner;
  host.pumpWidget(make<Column>({.children = {
                                    make<Builder>({.builder =
                                                       [&](BuildContext& ctx) {
                                                         // Builders copy the data out so it can be checked
                                                         // after the pump.
                                                         outer = MediaQuery::of(ctx);
                                                         return SizedBox::shrink();
                                                       }}),
                                    make<MediaQuery>({.data = {.size = {10, 10}, .alwaysUse24HourFormat = true},
                                                      .child = make<Builder>({.builder =
                                                                                  [&](BuildContext& ctx) {
                                                                                    inner = MediaQuery::of(ctx);
                                                                                    return SizedBox::shrink();
                                                                                  }})}),
                                }}));
  // Without an override, the host's size and pixel ratio reach the tree.
  EXPECT_EQ(outer.size, (Size{320, 480}));
  EXPECT_EQ(outer.devicePixelRatio, 2.0);
  EXPECT_FALSE(outer.alwaysUse24HourFormat);
  // The nearer MediaQuery wins for the subtree below it.
  EXPECT_TRUE(inner.alwaysUse24HourFormat);
  // A resize reaches dependents.
  host.setSize({400, 300}, 1.0);
  // Only the outer reader is checked after the resize. Its builder reran and copied the new size.
  host.pump();
  EXPECT_EQ(outer.size, (Size{400, 300}));
  // 400 wide by 300 tall is wider than tall, hence landscape.
  EXPECT_EQ(outer.orientation(), Orientation::landscape);
}

// An outer AppRoot (ltr, "outer") holds a Column with a reader and a nested AppRoot (rtl,
// "inner"). The inner AppRoot also maps the incoming media data. Each reader must see its nearest
// AppRoot.
TEST(AppRoot, NestedApplicationsScopeTheirOwnSubtree) {
  TestHost host;
  // Each direction starts as the opposite of what is expected, so the checks fail if a builder
  // never ran.
  TextDirection innerDir = TextDirection::ltr, outerDir = TextDirection::rtl;
  int innerDepth = 0;
  std::string innerTitle, outerTitle;
  host
      .pumpWidget(
          make<AppRoot>(
              {
                  .title = "outer",
                  .textDirection = TextDirection::ltr,
                  .child = make<Column>({.children =
                                             {
                                                 make<Builder>({.builder =
                                                                    [&](BuildContext& ctx) {
                                                                      outerDir = Directionality::of(ctx);
                                                                      // AppRoot::of returns the nearest enclosing AppRoot,
                                                                      // here the outer one.
                                                                      outerTitle = AppRoot::of(ctx)->props.title;
                                                                      return SizedBox::shrink();
                                                                    }}),
                                                 make<AppRoot>(
                                                     {.title = "inner",
                                                      .textDirection = TextDirection::rtl,
                                                      .mediaQuery =
                                                          [](const MediaQueryData& d) {
                                                            // The inner AppRoot gets the surrounding data and
                                                            // returns a copy with only the text scale changed.
                                                            MediaQueryData m = d;
                                                            m.textScaleFactor = 2;
                                                            return m;
                                                          },
                                                      .child = make<Builder>({.builder =
                                                                                  [&](BuildContext& ctx) {
                                                                                    innerDir = Directionality::of(
                                                                                        ctx);
                                                                                    innerTitle =
                                                                                        AppRoot::of(ctx)->props.title;
                                                                                    // Under two AppRoots, depthOf gives 2, as checked
                                                                                    // below.
                                                                                    innerDepth = AppRoot::depthOf(
                                                                                        ctx);
                                                                                    // Checked inside the builder, since the media data
                                                                                    // is not copied out.
                                                                                    EXPECT_EQ(MediaQuery::of(ctx)
                                                                                                  .textScaleFactor,
                                                                                              2);
                                                                                    return SizedBox::shrink();
                                                                                  }})}),
                                             }}),
              }));
  EXPECT_EQ(outerDir, TextDirection::ltr);
  EXPECT_EQ(innerDir, TextDirection::rtl);
  EXPECT_EQ(outerTitle, "outer");
  EXPECT_EQ(innerTitle, "inner");
  EXPECT_EQ(innerDepth, 2);
}

// A ChangeNotifier model. alive counts live instances, so the test can see when the provider
// creates and destroys one. increment and rename each change one field and then notify.
struct Model : ChangeNotifier {
  int count = 0;
  std::string name = "a";
  static inline int alive = 0;
  Model() { ++alive; }
  ~Model() override { --alive; }
  void increment() {
    ++count;
    notifyListeners();
  }
  void rename(std::string n) {
    name = std::move(n);
    notifyListeners();
  }
};

// The Provider creates its Model only when a descendant asks for it, owns it, and destroys it with
// itself. The Selector rebuilds only when the name it picks changes. The Builder rebuilds on every
// notify.
TEST(Provider, LazyOwnedObjectAndSelectorRebuildingOnlyOnChange) {
  TestHost host;
  int nameBuilds = 0, countBuilds = 0;
  Model* model = nullptr;
  auto tree =
      [&](bool withConsumers) {
        return make<Provider<Model>>({
        .create = [](BuildContext&) { return std::make_unique<Model>(); },
        .child = withConsumers ? WidgetRef(make<Column>({.children = {
                                                   make<Selector<Model, std::string>>({
                                                       .selector = [](BuildContext&, const Model& m) { return m.name; },
                                                       .builder = [&](BuildContext&, const std::string&, const WidgetRef&) {
                                                         ++nameBuilds;
                                                         return SizedBox::shrink();
                                                       },
                                                   }),
                                                   make<Builder>({.builder = [&](BuildContext& ctx) {
                                                     // The raw pointer is kept so the test can drive the
                                                     // model. The count going to 2 after increment shows
                                                     // that of() also makes the Builder depend on the
                                                     // provider.
                                                     model = Provider<Model>::of(ctx);
                                                     ++countBuilds;
                                                     return SizedBox::shrink();
                                                   }}),
                                               }}))
                               : SizedBox::shrink(),
    });
      };
  host.pumpWidget(tree(false));
  EXPECT_EQ(Model::alive, 0);  // lazy: nobody asked yet
  // Same provider type at the same place, so its element is updated, and now the consumers ask for
  // the model.
  host.pumpWidget(tree(true));
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(Model::alive, 1);
  // increment notifies, but the Selector's selected name is still "a", so only the Builder
  // rebuilds.
  model->increment();
  host.pump();
  EXPECT_EQ(countBuilds, 2);
  EXPECT_EQ(nameBuilds, 1);  // the name did not change
  // The name goes "a"→"b", so the Selector's builder runs again.
  model->rename("b");
  host.pump();
  EXPECT_EQ(nameBuilds, 2);
  // Replacing the provider removes it and destroys the model it owned.
  host.pumpWidget(SizedBox::shrink());
  EXPECT_EQ(Model::alive, 0);  // disposed with the provider
}

// value is declared before the host so it outlives the elements that listen to it.
TEST(ListenableBuilder, RebuildsOnNotifyAndLetsGoOnDispose) {
  ValueNotifier<int> value(1);
  TestHost host;
  int seen = 0, builds = 0;
  host.pumpWidget(make<ValueListenableBuilder<int>>(
      {.valueListenable = &value, .builder = [&](BuildContext&, const int& v, const WidgetRef&) {
         seen = v;
         ++builds;
         return SizedBox::shrink();
       }}));
  value.setValue(7);
  host.pump();
  EXPECT_EQ(seen, 7);
  // One initial build plus one after setValue(7).
  EXPECT_EQ(builds, 2);
  host.pumpWidget(SizedBox::shrink());
  // Once the builder is gone from the tree, no listener stays on the notifier.
  EXPECT_FALSE(value.hasListeners());
}

// depth is never read by these tests.
struct Ping : Notification {
  int depth = 0;
};
// A second notification type, used to show that listeners filter by type.
struct Other : Notification {};

// Three Ping listeners are nested outer, middle, inner around a leaf. Middle returns true, so the
// bubble stops there.
TEST(Notification, BubblesToTypedListenersUntilOneStopsIt) {
  TestHost host;
  std::vector<std::string> heard;
  BuildContext* leaf = nullptr;
  // Each listener logs its name and returns stop. name and stop are copied into the callback;
  // heard is shared by reference.
  auto listener = [&](std::string name, bool stop, WidgetRef child) {
    return make<NotificationListener<Ping>>({.onNotification =
                                                 [&heard, name, stop](const Ping&) {
                                                   heard.push_back(name);
                                                   return stop;
                                                 },
                                             .child = std::move(child)});
  };
  host.pumpWidget(
      listener("outer", false,
               listener("middle", true, listener("inner", false, make<Builder>({.builder = [&](BuildContext& ctx) {
                                                   // The leaf's context is kept so notifications can be
                                                   // sent from it after the pump.
                                                   leaf = &ctx;
                                                   return SizedBox::shrink();
                                                 }})))));
  // Dispatch starts at the nearest listener and goes up. inner returns false so it goes on; middle
  // returns true so outer never hears.
  Ping().dispatch(*leaf);
  EXPECT_EQ(heard, (std::vector<std::string>{"inner", "middle"}));
  heard.clear();
  // The listeners only take Ping, so an Other reaches none of them.
  Other().dispatch(*leaf);
  EXPECT_TRUE(heard.empty());
}

// The tree keeps the same shape while the child is hidden and shown again, so the Probe's state
// lives on: one init, no dispose.
TEST(Offstage, KeepsStateWhileHidden) {
  TestHost host;
  auto log = std::make_shared<test::ProbeLog>();
  auto tree = [&](bool hidden) {
    return make<Offstage>({.offstage = hidden, .child = make<test::Probe>({.label = "kept", .log = log})});
  };
  host.pumpWidget(tree(false));
  host.pumpWidget(tree(true));
  host.pumpWidget(tree(false));
  EXPECT_EQ(log->count("init"), 1);
  EXPECT_EQ(log->count("dispose"), 0);
}

TEST(MediaQuery, AWidgetReadingOneAspectRebuildsOnlyWhenThatAspectChanges) {
  // Each reader reads one part of the media data in its build and counts its builds.
  struct Reader {
    const char* name;
    std::function<void(BuildContext&)> read;
    std::shared_ptr<int> builds = std::make_shared<int>(0);
  };
  std::vector<Reader> readers = {
      {"text scale", [](BuildContext& c) { (void)MediaQuery::textScaleFactorOf(c); }},
      {"size", [](BuildContext& c) { (void)MediaQuery::sizeOf(c); }},
      {"everything", [](BuildContext& c) { (void)MediaQuery::of(c); }},
  };
  // Each builder captures its Reader by reference. readers is not resized afterwards, so the
  // references stay valid.
  WidgetList counted;
  for (Reader& r : readers)
    counted.push_back(make<Counted>({.builds = r.builds, .builder = [&r](BuildContext& c) {
                                       r.read(c);
                                       return SizedBox::shrink();
                                     }}));
  // Built once and reused, so only a change in what a reader depends on can rebuild it.
  const WidgetRef tree = make<Column>({.children = counted});
  TestHost host({320, 480});
  host.pumpWidget(tree);
  std::vector<int> before(readers.size(), 0);
  // Returns the builds per reader since the last call and moves the baseline up.
  auto buildsSinceLastLook = [&] {
    std::vector<int> out;
    for (size_t i = 0; i < readers.size(); ++i) {
      out.push_back(*readers[i].builds - before[i]);
      before[i] = *readers[i].builds;
    }
    return out;
  };
  EXPECT_EQ(buildsSinceLastLook(), (std::vector<int>{1, 1, 1})) << "the first build";
  host.setSize({400, 300}, 1.0);
  host.pump();
  // Only the size changed, so the text-scale reader does not rebuild, while the size reader and
  // the whole-data reader do.
  EXPECT_EQ(buildsSinceLastLook(), (std::vector<int>{0, 1, 1})) << "a resize";
  MediaQueryData data;
  data.textScaleFactor = 1.5;
  // Only textScaleFactor is set on this data. Per the expectation below, the size reader sees no
  // change.
  host.view().setMediaQueryData(data);
  host.pump();
  // The text-scale reader and the whole-data reader rebuild; the size reader does not.
  EXPECT_EQ(buildsSinceLastLook(), (std::vector<int>{1, 0, 1})) << "a text scale change";
}

}  // namespace
}  // namespace ui
