// The router: the provider's route reaches the delegate through the
// parser, the delegate's route is reported back after it builds, and back
// requests reach the innermost router that asked for them.
#include "ui/widgets/navigation/router.h"
#include "ui/framework/state.h"
#include "ui/hosts/test_host.h"
#include "ui/widgets/layout/sized_box.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

// Paths are plain strings; the delegate keeps a stack of them.
class PathParser final : public RouteInformationParser {
 public:
  std::any parseRouteInformation(const RouteInformation& info) override { return info.uri; }
  std::optional<RouteInformation> restoreRouteInformation(const std::any& c) override {
    return RouteInformation{.uri = std::any_cast<std::string>(c)};
  }
};

class StackDelegate final : public RouterDelegate {
 public:
  std::vector<std::string> stack;
  WidgetRef build(BuildContext&) override {
    return make<SizedBox>({.key = ValueKey(stack.empty() ? std::string("none") : stack.back())});
  }
  void setNewRoutePath(const std::any& c) override {
    stack = {std::any_cast<std::string>(c)};
    notifyListeners();
  }
  bool popRoute() override {
    if (stack.size() <= 1) return false;
    stack.pop_back();
    notifyListeners();
    return true;
  }
  std::any currentConfiguration() const override { return stack.empty() ? std::any{} : std::any(stack.back()); }
  void push(const std::string& path) {
    stack.push_back(path);
    notifyListeners();
  }
};

TEST(Router, RoutesGoInThroughTheParserAndAreReportedBack) {
  // The router's collaborators are the caller's and outlive the widgets.
  PlatformRouteInformationProvider provider({.uri = "/inbox"});
  PathParser parser;
  StackDelegate delegate;
  RootBackButtonDispatcher back;
  TestHost host({400, 300});
  host.pumpWidget(make<Router>({.routeInformationProvider = &provider,
                                .routeInformationParser = &parser,
                                .routerDelegate = &delegate,
                                .backButtonDispatcher = &back}));
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(std::string("/inbox")))));

  delegate.push("/inbox/42");
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(std::string("/inbox/42")))));
  EXPECT_EQ(provider.reported(), (std::vector<std::string>{"/inbox", "/inbox/42"}));
  EXPECT_EQ(provider.value().uri, "/inbox/42");

  // A deep link from the platform replaces the route.
  EXPECT_TRUE(RouteInformationDispatcher::instance().pushRouteInformation({.uri = "/settings"}));
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(std::string("/settings")))));

  // Back: handled while there is something to pop, then not.
  delegate.push("/settings/about");
  host.pump();
  EXPECT_TRUE(back.invokeCallback());
  host.pump();
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(std::string("/settings")))));
  EXPECT_FALSE(back.invokeCallback());
}

TEST(BackButtonDispatcher, ChildrenWithPriorityAreAskedFirst) {
  RootBackButtonDispatcher root;
  std::vector<std::string> asked;
  root.addCallback([&] {
    asked.push_back("root");
    return true;
  });
  ChildBackButtonDispatcher child(root);
  child.addCallback([&] {
    asked.push_back("child");
    return false;
  });
  EXPECT_TRUE(root.invokeCallback());
  EXPECT_EQ(asked, (std::vector<std::string>{"root"})) << "no priority yet";
  asked.clear();
  child.takePriority();
  EXPECT_TRUE(root.invokeCallback());
  EXPECT_EQ(asked, (std::vector<std::string>{"child", "root"})) << "the child declined, so the root handled it";
}

// A router below another one, the way an embedded application sits in its
// host's page: it takes back requests from the outer router's dispatcher
// through a child dispatcher of its own, which it creates once it finds it.
class NestedRouter final : public StatefulWidget {
 public:
  struct Props {
    StackDelegate* delegate = nullptr;
    BackButtonDispatcher** outerSeen = nullptr;
    Key key = {};
  };
  explicit NestedRouter(Props p) : StatefulWidget(p.key), props(p) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class NestedRouterState final : public State<NestedRouter> {
 public:
  void didChangeDependencies() override {
    BackButtonDispatcher* outer = Router::maybeBackButtonDispatcherOf(context());
    *widget().props.outerSeen = outer;
    if (outer && !back_) back_ = std::make_unique<ChildBackButtonDispatcher>(*outer);
  }
  WidgetRef build(BuildContext&) override {
    if (back_) back_->takePriority();
    return make<Router>({.routerDelegate = widget().props.delegate, .backButtonDispatcher = back_.get()});
  }

 private:
  std::unique_ptr<ChildBackButtonDispatcher> back_;
};

std::unique_ptr<StateBase> NestedRouter::createState() const { return std::make_unique<NestedRouterState>(); }

// Builds the nested router in place of the outer route.
class HostDelegate final : public RouterDelegate {
 public:
  StackDelegate* inner = nullptr;
  BackButtonDispatcher* outerSeen = nullptr;
  std::vector<std::string> stack{"/host", "/host/embedded"};
  WidgetRef build(BuildContext&) override { return make<NestedRouter>({.delegate = inner, .outerSeen = &outerSeen}); }
  void setNewRoutePath(const std::any&) override {}
  bool popRoute() override {
    if (stack.size() <= 1) return false;
    stack.pop_back();
    return true;
  }
};

TEST(Router, ANestedRouterTakesBackRequestsFromTheOuterOnesDispatcher) {
  StackDelegate inner;
  inner.stack = {"/", "/a", "/a/b"};
  HostDelegate outer;
  outer.inner = &inner;
  RootBackButtonDispatcher back;
  TestHost host({400, 300});
  host.pumpWidget(make<Router>({.routerDelegate = &outer, .backButtonDispatcher = &back}));
  EXPECT_EQ(outer.outerSeen, &back);
  EXPECT_TRUE(host.exists(Finder::byKey(ValueKey(std::string("/a/b")))));

  // The nested application pops its own routes first, then the host's.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> afterEachBack = {
      {{"/", "/a"}, {"/host", "/host/embedded"}},
      {{"/"}, {"/host", "/host/embedded"}},
      {{"/"}, {"/host"}},
  };
  for (const auto& [innerStack, outerStack] : afterEachBack) {
    EXPECT_TRUE(back.invokeCallback());
    host.pump();
    EXPECT_EQ(inner.stack, innerStack);
    EXPECT_EQ(outer.stack, outerStack);
  }
  EXPECT_FALSE(back.invokeCallback()) << "nothing left to pop";
}

TEST(Router, OutsideAnyRouterThereIsNoDispatcherToFind) {
  StackDelegate inner;
  inner.stack = {"/"};
  RootBackButtonDispatcher unrelated;
  BackButtonDispatcher* seen = &unrelated;
  TestHost host({400, 300});
  host.pumpWidget(make<NestedRouter>({.delegate = &inner, .outerSeen = &seen}));
  EXPECT_EQ(seen, nullptr);
}

}  // namespace
}  // namespace ui
