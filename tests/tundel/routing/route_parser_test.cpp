// What the backend sees of a route: path, query and fragment of whatever the
// platform pushed, and the local provider that only notifies real changes.
#include "tundel/routing/route_information_providers.h"
#include "tundel/routing/route_parser.h"

#include <gtest/gtest.h>

namespace tundel {
namespace {

TEST(RouteParser, KeepsPathQueryAndFragmentOnly) {
  const struct {
    const char* pushed;
    const char* route;
  } cases[] = {
      {"https://example.com/shop/cart?item=3#top", "/shop/cart?item=3#top"},
      {"myapp://open", "/"},
      {"", "/"},
      {"/plain", "/plain"},
      {"/a%20b?q=x%26y", "/a%20b?q=x%26y"},
      {"/only#frag", "/only#frag"},
      {"?q=1", "/?q=1"},
  };
  // The pushed string is streamed into the failure message so a failing case says which input it
  // was.
  for (const auto& c : cases) EXPECT_EQ(normalizeRouteInformation({.uri = c.pushed}).uri, c.route) << c.pushed;
}

TEST(RouteParser, RoundTripsTheRouteString) {
  RouteParser parser;
  // parseRouteInformation stores the route as a std::string inside a std::any.
  const std::any route = parser.parseRouteInformation({.uri = "/a?b=1#c"});
  EXPECT_EQ(std::any_cast<std::string>(route), "/a?b=1#c");
  EXPECT_EQ(parser.restoreRouteInformation(route)->uri, "/a?b=1#c");
  // Any other payload type, here an int, gives an empty optional rather than a route.
  EXPECT_FALSE(parser.restoreRouteInformation(std::any(42)).has_value());
}

TEST(TundelLocalRouteInformationProvider, NotifiesOnlyWhenTheNormalisedRouteChanges) {
  TundelLocalRouteInformationProvider provider({.uri = "app://host/start"});
  EXPECT_EQ(provider.value().uri, "/start");
  int notified = 0;
  provider.addListener([&] { ++notified; });
  // "/start" equals the current route, so no listener fires.
  provider.routerReportsNewRouteInformation({.uri = "/start"});
  EXPECT_EQ(notified, 0);
  // Scheme and host are dropped before comparing, and the path "/next?p=1" differs, so exactly one
  // notification follows.
  provider.routerReportsNewRouteInformation({.uri = "other://x/next?p=1"});
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(provider.value().uri, "/next?p=1");
}

}  // namespace
}  // namespace tundel
