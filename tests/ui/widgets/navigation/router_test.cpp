// The router: the provider's route reaches the delegate through the
// parser, the delegate's route is reported back after it builds, and back
// requests reach the innermost router that asked for them.
#include "ui/widgets/navigation/router.h"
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

}  // namespace
}  // namespace ui
