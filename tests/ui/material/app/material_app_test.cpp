// The application widgets: which theme the mode picks, the scopes a screen
// finds below them (theme, locale, messenger, overlay, scroll behaviour),
// home kept across rebuilds, and the router's screens in place of home.
#include "ui/material/app/material_app.h"
#include "ui/cupertino/cupertino_app.h"
#include "ui/cupertino/cupertino_theme.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/localizations/localizations.h"
#include "ui/material/theme/theme.h"

#include "ui/hosts/test_host.h"
#include "ui/widgets/builders/builder.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/navigation/overlay.h"
#include "ui/widgets/navigation/router.h"
#include "ui/widgets/scopes/app_root.h"
#include "ui/widgets/scrolling/scroll_configuration.h"
#include "ui/widgets/text/text.h"

#include <gtest/gtest.h>

namespace ui::material {
namespace {

// Wraps a theme that differs only in brightness in a shared const pointer, so a test can tell
// which theme the app picked by reading the brightness back.
ThemeRef themeOf(Brightness brightness) {
  return std::make_shared<const ThemeData>(ThemeData::create({.brightness = brightness}));
}

// What a screen below the app finds, read at its build.
struct Seen {
  // Stays empty if the screen never builds, so a check against an expected brightness then fails
  // instead of matching a default.
  std::optional<Brightness> theme;
  std::optional<Brightness> cupertinoTheme;
  // Both presence flags start false, so only a found overlay or messenger can set them.
  bool overlay = false;
  bool messenger = false;
  std::string title;
  QLocale locale;
  // Defaults to true, so a false reading can only come from a scroll configuration the app
  // installed.
  bool scrollbars = true;
};

// The Builder captures the caller's Seen by reference and overwrites it on every build, so the
// Seen must outlive every pump that can rebuild the screen.
WidgetRef screen(Seen& seen) {
  return make<Builder>({.builder = [&seen](BuildContext& context) -> WidgetRef {
    seen.theme = Theme::of(context).brightness();
    seen.cupertinoTheme = cupertino::CupertinoTheme::of(context).brightness;
    seen.overlay = Overlay::maybeOf(context) != nullptr;
    seen.messenger = ScaffoldMessenger::maybeOf(context) != nullptr;
    // With no AppRoot above the screen, the title stays the empty string; otherwise it is read
    // from that AppRoot's props.
    seen.title = AppRoot::of(context) ? AppRoot::of(context)->props.title : "";
    seen.locale = Localizations::localeOf(context);
    seen.scrollbars = ScrollConfiguration::of(context).scrollbars;
    // A bare leaf is returned: every value the tests check has already been recorded above.
    return make<SizedBox>({});
  }});
}

// The app always gets a light theme and, in most cases, a dark one; the mode and the view's
// platform brightness choose between them. For example, mode system on a dark platform gives dark,
// while mode dark with no dark theme falls back to light.
TEST(MaterialApp, TheModePicksTheThemeAgainstThePlatformBrightness) {
  struct Case {
    const char* name;
    ThemeMode mode;
    Brightness platform;
    bool withDarkTheme;
    Brightness expected;
  } cases[] = {
      {"light", ThemeMode::light, Brightness::dark, true, Brightness::light},
      {"dark", ThemeMode::dark, Brightness::light, true, Brightness::dark},
      {"system, light platform", ThemeMode::system, Brightness::light, true, Brightness::light},
      {"system, dark platform", ThemeMode::system, Brightness::dark, true, Brightness::dark},
      {"dark without a dark theme", ThemeMode::dark, Brightness::dark, false, Brightness::light},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh host per case, so no element or media data from the previous app carries over.
    TestHost host({400, 300});
    // The media data is copied, changed and set back before the app is pumped, so its first build
    // already sees the case's platform brightness.
    MediaQueryData media = host.view().mediaQueryData();
    media.platformBrightness = c.platform;
    host.view().setMediaQueryData(media);
    Seen seen;
    host.pumpWidget(make<MaterialApp>({
        .theme = themeOf(Brightness::light),
        .darkTheme = c.withDarkTheme ? themeOf(Brightness::dark) : nullptr,
        .themeMode = c.mode,
        .home = screen(seen),
    }));
    // Settling lets any frames still scheduled after the first build run before the brightness is
    // read.
    host.pumpAndSettle();
    EXPECT_EQ(seen.theme, c.expected);
  }
}

// One app sets a title, a dark theme, a German locale, scrollbars off and a builder; the home
// screen must find each of them below the app.
TEST(MaterialApp, HomeFindsTheAppsScopesAndAnOverlay) {
  TestHost host({400, 300});
  Seen seen, seenByBuilder;
  host.pumpWidget(make<MaterialApp>({
      .title = "Mail",
      .theme = themeOf(Brightness::dark),
      .locale = QLocale(QLocale::German, QLocale::Germany),
      .scrollBehavior = {.scrollbars = false},
      .home = screen(seen),
      .builder = [&](BuildContext& context, WidgetRef child) -> WidgetRef {
        // The builder records what it sees and hands back the child unchanged, so home is still
        // shown beneath it.
        seenByBuilder.theme = Theme::of(context).brightness();
        seenByBuilder.messenger = ScaffoldMessenger::maybeOf(context) != nullptr;
        return child;
      },
  }));
  EXPECT_EQ(seen.theme, Brightness::dark);
  // No Cupertino theme is given, yet the one found is dark like the Material theme passed in.
  EXPECT_EQ(seen.cupertinoTheme, Brightness::dark);
  EXPECT_TRUE(seen.overlay);
  EXPECT_TRUE(seen.messenger);
  EXPECT_EQ(seen.title, "Mail");
  // Only the language is compared; the country is not checked.
  EXPECT_EQ(seen.locale.language(), QLocale::German);
  EXPECT_FALSE(seen.scrollbars);
  // The builder sits inside the theme and messenger, like what it wraps.
  EXPECT_EQ(seenByBuilder.theme, Brightness::dark);
  EXPECT_TRUE(seenByBuilder.messenger);
}

// The same host is pumped twice with different homes: the second text must take the first one's
// place, not sit beside it.
TEST(MaterialApp, ANewHomeReplacesTheOldOne) {
  TestHost host({400, 300});
  host.pumpWidget(make<MaterialApp>({.home = make<Text>({.data = "first"})}));
  EXPECT_TRUE(host.exists(Finder::byText("first")));
  host.pumpWidget(make<MaterialApp>({.home = make<Text>({.data = "second"})}));
  EXPECT_FALSE(host.exists(Finder::byText("first")));
  EXPECT_TRUE(host.exists(Finder::byText("second")));
}

// Always builds one "routed" text, ignores every route path it is given, and refuses pops by
// returning false.
class OneScreen final : public RouterDelegate {
 public:
  WidgetRef build(BuildContext&) override { return make<Text>({.data = "routed"}); }
  void setNewRoutePath(const std::any&) override {}
  bool popRoute() override { return false; }
};

// The delegate is declared before the host, so it outlives the host that holds its address.
TEST(MaterialApp, TheRoutersScreensTakeThePlaceOfHome) {
  OneScreen delegate;
  TestHost host({400, 300});
  host.pumpWidget(make<MaterialApp>({.router = {.routerDelegate = &delegate}, .home = make<Text>({.data = "home"})}));
  EXPECT_TRUE(host.exists(Finder::byText("routed")));
  EXPECT_FALSE(host.exists(Finder::byText("home")));
}

// With no theme given, the brightness follows the platform; a given dark theme stays dark even on
// a light platform.
TEST(CupertinoApp, ItsThemeFollowsThePlatformUnlessGiven) {
  struct Case {
    const char* name;
    std::optional<cupertino::CupertinoThemeData> theme;
    Brightness platform;
    Brightness expected;
  } cases[] = {
      {"light platform", std::nullopt, Brightness::light, Brightness::light},
      {"dark platform", std::nullopt, Brightness::dark, Brightness::dark},
      {"given", cupertino::CupertinoThemeData::dark(), Brightness::light, Brightness::dark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host({400, 300});
    MediaQueryData media = host.view().mediaQueryData();
    media.platformBrightness = c.platform;
    host.view().setMediaQueryData(media);
    Seen seen;
    host.pumpWidget(make<cupertino::CupertinoApp>({.title = "Notes", .theme = c.theme, .home = screen(seen)}));
    EXPECT_EQ(seen.cupertinoTheme, c.expected);
    EXPECT_TRUE(seen.overlay);
    EXPECT_EQ(seen.title, "Notes");
  }
}

}  // namespace
}  // namespace ui::material
