// The page end to end: an application host on the headless host, connected
// over TCP to the Python test backend, measured, registered and rendered;
// navigation, screenshots, themes, keys and resizes as the backend sees them.
#include "../backend/backend_test_support.h"
#include "../transport/channel_test_support.h"
#include "tests/test_paths.h"
#include "tests/ui/images/local_http_server.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/routing/deep_linking_bootstrap.h"
#include "tundel/theme/theme_decoder.h"
#include "tundel/tundel_app.h"
#include "ui/cupertino/cupertino_app.h"
#include "ui/cupertino/cupertino_button.h"
#include "ui/hosts/test_host.h"
#include "ui/material/app/material_app.h"
#include "ui/material/components/desktop_text_selection_toolbar.h"
#include "ui/material/components/scaffold.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/components/snack_bar.h"
#include "ui/material/theme/theme.h"
#include "ui/platform/system_locales.h"
#include "ui/rendering/pipeline_owner.h"
#include "ui/semantics/semantics_owner.h"
#include "ui/widgets/editing/editable_text.h"
#include "ui/widgets/navigation/back_button_dispatcher.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/router.h"
#include "ui/widgets/text/text.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace tundel {
namespace {

using backend_test::fromJson;
using backend_test::keysOf;
using backend_test::TestBackendPeer;
using transport_test::spinFor;
using transport_test::spinUntil;
using Strings = std::vector<std::string>;

// Two views: a red one at "/" and a blue one at "/second" on top.
constexpr const char* kTwoViews = R"({"enable_screenshots": true, "views": [
    {"_c": "View", "_i": 10, "route": "/", "bgcolor": "#ff0000"},
    {"_c": "View", "_i": 20, "route": "/second", "bgcolor": "#0000ff"}]})";

// The result (0) or error (1) of a method call's answer [result, error].
const Value& callPart(const Value& answer, size_t index) {
  // Gives null when the answer is not a list or is too short. A missing result or error then reads
  // as null instead of going out of range.
  const ValueList* parts = answer.asList();
  return parts && parts->size() > index ? (*parts)[index] : nullValue();
}

// "TestField": an editable text with the material context menu.
class TestFieldExtension final : public TundelExtension {
 public:
  std::string name() const override { return "test field"; }
  std::shared_ptr<const ui::Widget> createWidget(const ui::Key& key, const ControlRef& control) override {
    // Returns null for every control type other than "TestField".
    if (control->type() != "TestField") return nullptr;
    // The material context menu gives the field a localized "Paste" entry, which the locale tests
    // below read.
    return ui::make<ui::EditableText>({.contextMenuBuilder = ui::material::materialTextContextMenu, .key = key});
  }
};

class PageEndToEnd : public ::testing::Test {
 protected:
  // The transcript of the Python peer is printed if it never became ready.
  void SetUp() override { ASSERT_TRUE(backend.isReady()) << backend.transcript().toStdString(); }

  // Shows the application host, answers its registration with `pagePatch`
  // and returns the registration request.
  Value start(const std::string& pagePatch) {
    TundelBackendOptions options;
    options.pageUrl = backend.url();
    options.assetsDir = assetsDir;
    options.extensions = {std::make_shared<TestFieldExtension>()};
    // Building the app creates the backend, and `onBackendCreated` keeps it so tests can read the
    // page it holds.
    host.pumpWidget(ui::make<TundelApp>({
        .options = std::move(options),
        .onBackendCreated = [this](const std::shared_ptr<TundelBackend>& created) { session = created; },
    }));
    // The order matters: the peer first accepts the TCP connection, then waits for the
    // registration request, and only then answers it with the page patch.
    backend.ok("accept");
    Value request = backend.ok("expect_register");
    backend.ok("answer_register", std::string(R"({"page_patch": )") + pagePatch + "}");
    // Waits until the session exists and has finished loading the answer, then lets frames settle.
    EXPECT_TRUE(spinUntil([&] { return session && !session->isLoading(); }));
    settle();
    return request;
  }

  // Lets messages arrive and frames (and their animations) finish.
  void settle() {
    // Three rounds, because a frame can send messages whose answers need further frames.
    for (int i = 0; i < 3; ++i) {
      spinFor(20);
      host.pumpAndSettle();
    }
  }

  // Sets a page property from the backend and waits until the page has it.
  void setPageProperty(const std::string& key, const std::string& valueJson) {
    // Control 1 is the page. The wait compares the page's own value with the parsed JSON, so later
    // checks see the change applied and built.
    backend.ok("set_property", R"({"control_id": 1, "key": ")" + key + R"(", "value": )" + valueJson + "}");
    const Value wanted = fromJson(valueJson);
    EXPECT_TRUE(spinUntil([&] { return session->page()->get<Value>(key) == wanted; }));
    settle();
  }

  // The page's "take_screenshot" as the backend receives it.
  QImage screenshot() {
    const Value answer = backend.ok("call", R"({"control_id": 1, "name": "take_screenshot", "args": {"delay": 0}})");
    // The image arrives as hex under "$bytes" in the result part of the answer. It is decoded from
    // hex into PNG bytes.
    const std::string* hex = callPart(answer, 0)["$bytes"].asString();
    // With no bytes, for example when screenshots are off, the test records a failure and returns
    // a null image.
    if (!hex) {
      ADD_FAILURE() << "no image in " << answer.debugString();
      return {};
    }
    return QImage::fromData(QByteArray::fromHex(QByteArray::fromStdString(*hex)), "PNG");
  }

  // The names of the events the backend received, in order.
  Strings eventNames() {
    Strings names;
    // The peer's log holds every message it received. Only control events are kept, by name.
    const Value log = backend.ok("log");
    for (const Value& item : *log.asList())
      if (item["action"].toString() == "control_event") names.push_back(item["body"]["name"].toString());
    return names;
  }

  // Collects debug output lines. The font test checks them with `contains`.
  transport_test::DebugLines debug;
  // Empty unless a test sets it before calling `start`.
  std::string assetsDir;
  TestBackendPeer backend;
  // The 400 x 300 host explains the width, height and landscape orientation seen in registration,
  // and the pixel checks at 200, 150.
  ui::TestHost host{{400, 300}};
  std::shared_ptr<TundelBackend> session;
};

TEST_F(PageEndToEnd, RegistrationCarriesTheMeasuredPage) {
  const Value request = start(R"({"views": []})");
  const Value& page = request["page"];
  // `keysOf` keeps the map's order, so both the set of keys and their order must match.
  EXPECT_EQ(keysOf(page), (Strings{"route", "pwa", "web", "debug", "wasm", "test", "multi_view", "pyodide",
                                   "platform_brightness", "width", "height", "platform", "window", "media"}));
  EXPECT_EQ(page["route"].toString(), "/");
  EXPECT_EQ(page["width"], Value(400.0));
  EXPECT_EQ(page["height"], Value(300.0));
  EXPECT_EQ(page["platform_brightness"].toString(), "light");
  EXPECT_TRUE(page["window"].isMap());
  EXPECT_EQ(keysOf(page["media"]), (Strings{"padding", "view_padding", "view_insets", "device_pixel_ratio",
                                            "orientation", "always_use_24_hour_format"}));
  EXPECT_EQ(keysOf(page["media"]["padding"]), (Strings{"top", "right", "bottom", "left"}));
  EXPECT_EQ(page["media"]["orientation"].toString(), "landscape");
  EXPECT_EQ(page["media"]["device_pixel_ratio"], Value(1.0));
}

// Both links are pushed before the page exists. Only the first becomes the first route, as the
// path with its query and fragment; the scheme and host are dropped.
TEST_F(PageEndToEnd, ADeepLinkBeforeThePageIsItsFirstRoute) {
  TundelDeepLinkingBootstrap::install();
  ui::RouteInformationDispatcher::instance().pushRouteInformation({.uri = "ombex://host/orders/7?tab=items#top"});
  ui::RouteInformationDispatcher::instance().pushRouteInformation({.uri = "ombex://host/later"});
  const Value request = start(R"({"views": []})");
  EXPECT_EQ(request["page"]["route"].toString(), "/orders/7?tab=items#top");

  // Once the page runs, the platform's pushes are route changes.
  ui::RouteInformationDispatcher::instance().pushRouteInformation({.uri = "ombex://host/later"});
  settle();
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "route_change"})")["data"]["route"].toString(), "/later");
}

TEST_F(PageEndToEnd, TwoViewsRenderWithTheLastOnTop) {
  start(kTwoViews);
  QImage image = screenshot();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(400, 300));
  // The centre pixel shows the blue second view, so the last view is drawn on top.
  EXPECT_EQ(image.pixelColor(200, 150), QColor(0, 0, 255)) << "the second view covers the first";

  // Back from the second view shows the first one.
  host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>()).maybePop();
  settle();
  image = screenshot();
  EXPECT_EQ(image.pixelColor(200, 150), QColor(255, 0, 0));
}

TEST_F(PageEndToEnd, WithoutScreenshotsEnabledTheScreenshotIsNull) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  const Value answer = backend.ok("call", R"({"control_id": 1, "name": "take_screenshot", "args": {"delay": 0}})");
  // Without "enable_screenshots", both the result and the error are null: the call neither fails
  // nor returns bytes.
  EXPECT_TRUE(callPart(answer, 0).isNull()) << answer.debugString();
  EXPECT_TRUE(callPart(answer, 1).isNull()) << answer.debugString();
}

// One frame per delay: three delays give three 400 x 300 frames. A pixel ratio of 2 doubles each
// side to 800 x 600. With no delays, the result is an empty list. Every frame's centre shows the
// blue top view.
TEST_F(PageEndToEnd, TakeAnimationCapturesOneFramePerDelay) {
  start(kTwoViews);
  const struct {
    const char* args;
    QSize frameSize;
    size_t frames;
  } cases[] = {
      {R"({"frame_delays_ms": [0, 30, 30]})", {400, 300}, 3},
      {R"({"frame_delays_ms": [10], "pixel_ratio": 2})", {800, 600}, 1},
      {R"({})", {}, 0},
  };
  for (const auto& c : cases) {
    const Value answer = backend.ok("call", std::string(R"({"control_id": 1, "name": "take_animation", "args": )") +
                                                c.args + "}");
    const ValueList* frames = callPart(answer, 0).asList();
    ASSERT_TRUE(frames) << c.args << ": " << answer.debugString();
    ASSERT_EQ(frames->size(), c.frames) << c.args;
    for (const Value& frame : *frames) {
      const std::string* hex = frame["$bytes"].asString();
      ASSERT_TRUE(hex) << c.args;
      const QImage image = QImage::fromData(QByteArray::fromHex(QByteArray::fromStdString(*hex)), "PNG");
      EXPECT_EQ(image.size(), c.frameSize) << c.args;
      EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 0, 255)) << c.args;
    }
  }

  // Nothing to capture without screenshots enabled: no frames.
  setPageProperty("enable_screenshots", "false");
  const Value answer =
      backend.ok("call", R"({"control_id": 1, "name": "take_animation", "args": {"frame_delays_ms": [0, 0]}})");
  const ValueList* frames = callPart(answer, 0).asList();
  EXPECT_TRUE(frames && frames->empty()) << answer.debugString();
}

// The same font file is served twice: copied into "fonts" under the temporary assets directory,
// and over HTTP from the local server.
TEST_F(PageEndToEnd, UserFontsFromTheAssetsAndFromAUrlDrawTheirText) {
  QFile font(sourcePath("third_party/fonts/ios/Framework7Icons-Regular.ttf"));
  ASSERT_TRUE(font.open(QIODevice::ReadOnly));
  const QByteArray fontBytes = font.readAll();
  QTemporaryDir assets;
  ASSERT_TRUE(QDir(assets.path()).mkpath("fonts"));
  QFile copy(assets.filePath("fonts/icons.ttf"));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(fontBytes) == fontBytes.size());
  copy.close();
  // Must be set before `start`, which passes it to the backend options.
  assetsDir = assets.path().toStdString();
  ui::testing::LocalHttpServer server;
  server.serve("/icons.ttf", {200, fontBytes});

  // One line per family; the first family never loads (and its line, first,
  // stays where it is whatever the others measure).
  start(R"({"enable_screenshots": true, "views": [{"_c": "View", "_i": 10, "route": "/", "controls": [
      {"_c": "Text", "_i": 11, "value": "house_fill", "size": 40, "font_family": "Page Font Missing"},
      {"_c": "Text", "_i": 12, "value": "house_fill", "size": 40, "font_family": "Page Font From File"},
      {"_c": "Text", "_i": 13, "value": "house_fill", "size": 40, "font_family": "Page Font From Url"}]}]})");
  const QImage before = screenshot();
  std::vector<QRect> lines;
  // Each line's rectangle is taken before any font is set. The before and after screenshots are
  // then compared over the same areas, even if loading changes the measurements.
  for (ui::Element* text : host.findAll(ui::Finder::byText("house_fill"))) {
    lines.push_back(host.globalRect(ui::Finder::byWidget(&text->widget())).toQRectF().toAlignedRect());
  }
  ASSERT_EQ(lines.size(), 3u);

  // The missing family points at a path the server does not serve, so its load fails.
  const std::string missing = server.url("/missing.ttf").toString().toStdString();
  setPageProperty("fonts", R"({"Page Font From File": "fonts/icons.ttf", "Page Font Missing": ")" + missing +
                               R"(", "Page Font From Url": ")" + server.url("/icons.ttf").toString().toStdString() +
                               R"("})");
  const std::string fontUrl = server.url("/icons.ttf").toString().toStdString();
  // Only the URL load is waited for. The file and error lines are then expected to be already
  // logged.
  ASSERT_TRUE(spinUntil([&] { return debug.contains("Font loaded from URL: " + fontUrl); }));
  EXPECT_TRUE(debug.contains("Font loaded from file: " + assets.filePath("fonts/icons.ttf").toStdString()));
  EXPECT_TRUE(debug.contains("Error loading font Page Font Missing: Failed to load font " + missing));
  settle();
  const QImage after = screenshot();
  // The line in the missing family keeps its old look; the other two draw differently.
  const bool changed[] = {false, true, true};
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(before.copy(lines[i]) != after.copy(lines[i]), changed[i]) << "line " << i;
}

TEST_F(PageEndToEnd, PushedRouteAndBackReachTheBackendInOrder) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}]})");

  // The backend asks for a route; the page reports it as a route change.
  backend.ok("call", R"({"control_id": 1, "name": "push_route", "args": {"route": "/second?tab=2"}})");
  const Value change = backend.ok("expect_event", R"({"name": "route_change"})");
  EXPECT_EQ(change["data"]["route"].toString(), "/second?tab=2");

  // The backend answers with a second view; the user goes back.
  backend.ok("set_property", R"({"control_id": 1, "key": "views", "value": [
      {"_c": "View", "_i": 10, "route": "/"}, {"_c": "View", "_i": 20, "route": "/second?tab=2"}]})");
  // Popping only makes sense once the second view has arrived in the page's views.
  ASSERT_TRUE(spinUntil([&] { return session->page()->children("views").size() == 2; }));
  settle();
  auto& navigator = host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>());
  EXPECT_TRUE(navigator.maybePop());
  settle();
  const Value pop = backend.ok("expect_event", R"({"name": "view_pop"})");
  EXPECT_EQ(pop["data"]["route"].toString(), "/second?tab=2");

  // The view is gone on the client before the backend drops it, and a
  // second back has nothing to pop and reports nothing more.
  EXPECT_FALSE(navigator.maybePop());
  settle();
  Strings navigation;
  // Only the navigation events are kept, and they must be exactly one route change followed by one
  // view pop.
  for (const std::string& name : eventNames())
    if (name == "route_change" || name == "view_pop") navigation.push_back(name);
  EXPECT_EQ(navigation, (Strings{"route_change", "view_pop"}));
}

// Three views: Escape pops "/third", then Alt+Left pops "/second", leaving only "/".
TEST_F(PageEndToEnd, BackKeysPopTheTopViewWhenNothingFocusedTakesThem) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}, {"_c": "View", "_i": 20, "route": "/second"},
      {"_c": "View", "_i": 30, "route": "/third"}]})");
  auto& navigator = host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>());
  struct Case {
    const char* name;
    ui::LogicalKey key;
    ui::KeyModifiers modifiers;
    const char* popped;
  } cases[] = {
      {"Escape", ui::LogicalKey::escape(), {}, "/third"},
      {"Alt+Left", ui::LogicalKey::arrowLeft(), {.alt = true}, "/second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both key down and key up are sent, as a real key press would be.
    host.sendKeyDown(c.key, c.modifiers);
    host.sendKeyUp(c.key, c.modifiers);
    settle();
    EXPECT_EQ(backend.ok("expect_event", R"({"name": "view_pop"})")["data"]["route"].toString(), c.popped);
  }
  EXPECT_EQ(navigator.routes().size(), 1u);
}

// With the field focused and its menu open, Escape closes the menu. The second view stays, no view
// pop is sent, and the page still sends the keyboard event.
TEST_F(PageEndToEnd, EscapeInAFocusedFieldClosesItsMenuAndLeavesTheViewAlone) {
  start(R"({"on_keyboard_event": true, "views": [{"_c": "View", "_i": 10, "route": "/"},
      {"_c": "View", "_i": 20, "route": "/second", "controls": [{"_c": "TestField", "_i": 21}]}]})");
  auto& navigator = host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>());
  auto& field = host.state<ui::EditableTextState>(ui::Finder::byType<ui::EditableText>());
  field.focusNode().requestFocus();
  field.showContextMenu({20, 20});
  settle();
  ASSERT_TRUE(field.focusNode().hasPrimaryFocus());
  ASSERT_TRUE(field.isContextMenuShowing());

  host.sendKeyDown(ui::LogicalKey::escape());
  host.sendKeyUp(ui::LogicalKey::escape());
  settle();
  ASSERT_EQ(navigator.routes().size(), 2u);
  EXPECT_FALSE(field.isContextMenuShowing());
  // The page still hears the key.
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "keyboard_event"})")["data"]["key"].toString(), "Escape");
  for (const std::string& name : eventNames()) EXPECT_NE(name, "view_pop");
}

// Each case opens the drawer of the "/second" view. Back, Escape, and Escape with the field
// focused must each close it without popping the view.
TEST_F(PageEndToEnd, AnOpenDrawerClosesOnBackAndEscapeBeforeTheViewIsPopped) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"},
      {"_c": "View", "_i": 20, "route": "/second", "controls": [{"_c": "TestField", "_i": 22}],
       "drawer": {"_c": "Container", "_i": 21, "bgcolor": "green", "width": 200}}]})");
  auto& navigator = host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>());
  auto& field = host.state<ui::EditableTextState>(ui::Finder::byType<ui::EditableText>());
  // The top view's scaffold, around the field.
  ui::material::ScaffoldState& scaffold =
      *host.find(ui::Finder::byType<ui::EditableText>()).findAncestorStateOfType<ui::material::ScaffoldState>();
  // The system's back button, as the router hears it.
  auto back = [&] {
    // The dispatcher is looked up from the scaffold's context. The ASSERT inside the lambda only
    // leaves the lambda, not the test.
    ui::BackButtonDispatcher* dispatcher = ui::Router::maybeBackButtonDispatcherOf(scaffold.context());
    ASSERT_NE(dispatcher, nullptr);
    dispatcher->invokeCallback();
  };
  auto escape = [&] {
    host.sendKeyDown(ui::LogicalKey::escape());
    host.sendKeyUp(ui::LogicalKey::escape());
  };
  struct Case {
    const char* name;
    std::function<void()> press;
    bool focusField;
  } cases[] = {
      {"Back", back, false},
      {"Escape", escape, false},
      {"Escape in the focused field", escape, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Focus is requested before the drawer opens, so the Escape arrives while the field holds
    // focus.
    if (c.focusField) field.focusNode().requestFocus();
    scaffold.openDrawer();
    settle();
    ASSERT_TRUE(scaffold.isDrawerOpen());
    c.press();
    settle();
    EXPECT_FALSE(scaffold.isDrawerOpen());
    EXPECT_EQ(navigator.routes().size(), 2u);
    for (const std::string& name : eventNames()) EXPECT_NE(name, "view_pop");
  }
  // With the drawer closed, the same key pops the view.
  escape();
  settle();
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "view_pop"})")["data"]["route"].toString(), "/second");
}

// A view with "can_pop" false and "on_confirm_pop" asks the backend. The first answer is false,
// and the routes stay at 2. The second answer is true, and the view goes. In total, one view pop
// and two confirm pops are expected.
TEST_F(PageEndToEnd, AGuardedViewAsksTheBackendBeforeItGoes) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"},
      {"_c": "View", "_i": 20, "route": "/guarded", "can_pop": false, "on_confirm_pop": true}]})");
  auto& navigator = host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>());

  // Refused: the view stays.
  navigator.maybePop();
  settle();
  // The event targets view 20, the guarded view.
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "confirm_pop"})")["target"], Value(int64_t(20)));
  backend.ok("invoke", R"({"control_id": 20, "name": "confirm_pop", "args": {"should_pop": false}})");
  settle();
  EXPECT_EQ(navigator.routes().size(), 2u);

  // Accepted: the view goes and its pop is reported once.
  navigator.maybePop();
  settle();
  backend.ok("expect_event", R"({"name": "confirm_pop"})");
  backend.ok("invoke", R"({"control_id": 20, "name": "confirm_pop", "args": {"should_pop": true}})");
  // Pumps inside the wait, because the pop only happens once the backend's answer has arrived and
  // a frame runs.
  ASSERT_TRUE(spinUntil([&] {
    host.pumpAndSettle();
    return navigator.routes().size() == 1;
  }));
  EXPECT_EQ(backend.ok("expect_event", R"({"name": "view_pop"})")["data"]["route"].toString(), "/guarded");
  settle();
  Strings names = eventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "view_pop"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "confirm_pop"), 2);
}

// "can_pop" false without "on_confirm_pop": the pop is refused and nothing is sent to the backend.
TEST_F(PageEndToEnd, AViewThatCannotPopStaysAndSendsNothing) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"},
      {"_c": "View", "_i": 20, "route": "/stuck", "can_pop": false}]})");
  auto& navigator = host.state<ui::NavigatorState>(ui::Finder::byType<ui::Navigator>());
  navigator.maybePop();
  settle();
  EXPECT_EQ(navigator.routes().size(), 2u);
  for (const std::string& name : eventNames()) EXPECT_NE(name, "view_pop");
}

// With a red seed, the light surface must have a lightness above 200 and the dark one below 80.
// With a green seed, the light surface must differ from the red one and lean green.
TEST_F(PageEndToEnd, ThemeSeedAndModeChangeThePixels) {
  start(R"({"enable_screenshots": true, "theme": {"color_scheme_seed": "red"},
            "views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  const QColor lightRed = screenshot().pixelColor(200, 150);

  setPageProperty("theme_mode", R"("dark")");
  const QColor darkRed = screenshot().pixelColor(200, 150);
  EXPECT_LT(darkRed.lightness(), 80) << darkRed.name().toStdString();
  EXPECT_GT(lightRed.lightness(), 200) << lightRed.name().toStdString();

  setPageProperty("theme_mode", R"("light")");
  setPageProperty("theme", R"({"color_scheme_seed": "green"})");
  const QColor lightGreen = screenshot().pixelColor(200, 150);
  EXPECT_NE(lightGreen, lightRed) << "the surface takes the seed's tint";
  EXPECT_GT(lightGreen.green(), lightGreen.red()) << lightGreen.name().toStdString();
}

// First measures the plain light and dark lightness. It requires them to be more than 100 apart,
// so the blends below can be ordered.
TEST_F(PageEndToEnd, TheThemeAnimationStyleTimesTheSwitchBetweenThemes) {
  start(R"({"theme_mode": "light", "views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  const int light = host.pixelAt({200, 150}, host.render()).lightness();
  setPageProperty("theme_mode", R"("dark")");
  const int dark = host.pixelAt({200, 150}, host.render()).lightness();
  setPageProperty("theme_mode", R"("light")");
  ASSERT_GT(light, dark + 100);

  // The lightness `elapsedMs` after the page turns dark under `style`.
  auto lightnessAfter = [&](const char* style, int elapsedMs) {
    setPageProperty("theme_animation_style", style);
    // Sent directly rather than through `setPageProperty`, whose settle would run the theme
    // animation to the end before any measurement.
    backend.ok("set_property", R"({"control_id": 1, "key": "theme_mode", "value": "dark"})");
    EXPECT_TRUE(spinUntil([&] { return session->page()->getString("theme_mode") == "dark"; }));
    spinFor(20);
    // The frame that rebuilds, the one that starts the animations, then
    // frames 50 ms apart.
    host.pump();
    host.pump();
    // Adds 50 ms frames until `elapsedMs` is covered. For example, 150 ms gives frames at 0, 50
    // and 100, which is 150 ms in total, and 700 ms gives 14 frames.
    for (int ms = 0; ms < elapsedMs; ms += 50) host.pump(std::chrono::milliseconds(50));
    const int lightness = host.pixelAt({200, 150}, host.render()).lightness();
    // Goes back to light before the next measurement, so each call starts from the same light
    // page.
    setPageProperty("theme_mode", R"("light")");
    return lightness;
  };
  // The background's own colour change follows the theme's, so only the
  // order of the blends is certain early on.
  const char* instant = R"({"duration": 0})";
  const char* slow = R"({"duration": 2000, "reverse_duration": 0})";
  // At 150 ms, no animation is darkest, the default comes next, and the 2 s animation is lightest.
  const int early[] = {lightnessAfter(instant, 150), lightnessAfter("null", 150), lightnessAfter(slow, 150)};
  EXPECT_LT(early[0], early[1]) << "no theme animation is quicker than the default 200 ms";
  EXPECT_LT(early[1], early[2]) << "2 s is slower than the default";
  // By 700 ms, both the instant and the default switch have reached the plain dark lightness. The
  // 2 s animation must still be between light and dark + 50.
  EXPECT_EQ(lightnessAfter(instant, 700), dark);
  EXPECT_EQ(lightnessAfter("null", 700), dark);
  const int later = lightnessAfter(slow, 700);
  EXPECT_LT(later, light);
  EXPECT_GT(later, dark + 50);

  // Half way, an ease-in curve has moved less than a linear one.
  const int linear = lightnessAfter(R"({"duration": 2000, "curve": "linear"})", 1000);
  const int easeIn = lightnessAfter(R"({"duration": 2000, "curve": "easeIn"})", 1000);
  EXPECT_GT(easeIn, linear + 10);
}

TEST_F(PageEndToEnd, ColourRoleNamesTakeTheColourOfTheThemeInEffect) {
  using ui::material::ColorScheme;
  // Each role name is set as the view's background. The pixel must equal that role in the colour
  // scheme the scaffold sees, in both modes.
  start(R"({"theme_mode": "light", "views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  const struct {
    const char* name;
    // A pointer to the ColorScheme member, read below with `.*` from whichever scheme is in
    // effect.
    ui::Color ColorScheme::*role;
  } roles[] = {
      {"surfacecontainerhigh", &ColorScheme::surfaceContainerHigh},
      {"primary", &ColorScheme::primary},
      {"tertiaryContainer", &ColorScheme::tertiaryContainer},
      {"inversesurface", &ColorScheme::inverseSurface},
  };
  for (const char* mode : {"light", "dark"}) {
    setPageProperty("theme_mode", std::string("\"") + mode + "\"");
    for (const auto& r : roles) {
      SCOPED_TRACE(std::string(mode) + " " + r.name);
      backend.ok("set_property", std::string(R"({"control_id": 10, "key": "bgcolor", "value": ")") + r.name + "\"}");
      // Control 10 is the view. The wait compares the stored name so the check runs only after the
      // change has arrived.
      ASSERT_TRUE(spinUntil([&] { return session->page()->children("views")[0]->get<Value>("bgcolor") == Value(r.name); }));
      settle();
      const ColorScheme& scheme =
          ui::material::Theme::of(host.find(ui::Finder::byType<ui::material::Scaffold>())).colorScheme;
      // Confirms the scheme read is the one for the current mode before comparing pixels.
      EXPECT_EQ(scheme.brightness == ui::Brightness::dark, std::string(mode) == "dark");
      EXPECT_EQ(host.pixelAt({200, 150}, host.render()).name(QColor::HexArgb).toStdString(),
                QColor::fromRgba((scheme.*r.role).value()).name(QColor::HexArgb).toStdString());
    }
  }
}

// Expected results: only "adaptive" true with an Apple platform name picks the iOS-style app, and
// the name is matched without regard to case ("IOS" counts). "mac", "adaptive" false and
// "adaptive" null keep the material app.
TEST_F(PageEndToEnd, AdaptivePagesOnApplePlatformsUseTheIosStyleApplication) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  const struct {
    const char* adaptive;
    const char* platform;
    bool iosStyle;
  } cases[] = {
      {"true", R"("macOS")", true},   {"true", R"("IOS")", true},       {"true", R"("windows")", false},
      {"true", R"("linux")", false},  {"false", R"("macOS")", false},  {"null", R"("iOS")", false},
      {"true", R"("mac")", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.adaptive) + " " + c.platform);
    setPageProperty("adaptive", c.adaptive);
    setPageProperty("platform", c.platform);
    EXPECT_EQ(host.exists(ui::Finder::byType<ui::cupertino::CupertinoApp>()), c.iosStyle);
    EXPECT_EQ(host.exists(ui::Finder::byType<ui::material::MaterialApp>()), !c.iosStyle);
    // Either way the view is a material screen with its theme and messenger.
    ui::Element& scaffold = host.find(ui::Finder::byType<ui::material::Scaffold>());
    // Either way, a scaffold messenger must be found above the view's scaffold.
    EXPECT_NE(ui::material::ScaffoldMessenger::maybeOf(scaffold), nullptr);
  }
}

// The page has a red-seeded light theme and a green-seeded dark theme. The cases expect explicit
// modes to ignore the platform, while "system" and null follow the platform's brightness.
TEST_F(PageEndToEnd, AnIosStylePageShowsTheThemeItsModeAndBrightnessPick) {
  const char* light = R"({"color_scheme_seed": "red"})";
  const char* dark = R"({"color_scheme_seed": "green"})";
  start(std::string(R"({"adaptive": true, "platform": "iOS", "theme": )") + light + R"(, "dark_theme": )" + dark +
        R"(, "views": [{"_c": "View", "_i": 10, "route": "/",
              "controls": [{"_c": "CupertinoFilledButton", "_i": 11, "content": "Go"}]}]})");
  ASSERT_TRUE(host.exists(ui::Finder::byType<ui::cupertino::CupertinoApp>()));
  const struct {
    const char* mode;
    ui::Brightness platform;
    bool dark;
  } cases[] = {
      {R"("light")", ui::Brightness::dark, false},  {R"("dark")", ui::Brightness::light, true},
      {R"("system")", ui::Brightness::dark, true},  {R"("system")", ui::Brightness::light, false},
      {"null", ui::Brightness::dark, true},         {"null", ui::Brightness::light, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.platform == ui::Brightness::dark ? " on a dark platform" : ""));
    ui::MediaQueryData media = host.view().mediaQueryData();
    media.platformBrightness = c.platform;
    // Sets the platform brightness on the host view before the mode changes, so "system" and null
    // read the new value.
    host.view().setMediaQueryData(media);
    setPageProperty("theme_mode", c.mode);
    settle();
    const Value themeMap = fromJson(c.dark ? dark : light);
    const ui::Brightness brightness = c.dark ? ui::Brightness::dark : ui::Brightness::light;
    // The expected colours come from the same decoders, applied to the same theme map and
    // brightness.
    const ui::cupertino::CupertinoThemeData expected = parseCupertinoTheme(themeMap, nullptr, brightness);
    const ui::material::ThemeData material = parseTheme(themeMap, nullptr, brightness);

    const QImage frame = host.render();
    const ui::Rect button = host.globalRect(ui::Finder::byType<ui::cupertino::CupertinoButton>());
    // Three pixels in from the button's left edge, at its vertical centre, the filled button must
    // show the theme's primary colour.
    EXPECT_EQ(host.pixelAt({button.left + 3, button.center().dy}, frame).rgba(), expected.primaryColor.value());
    // The view's scaffold takes the material theme the page wraps every screen in.
    EXPECT_EQ(host.pixelAt({390, 290}, frame).rgba(), material.scaffoldBackgroundColor.value());
  }
}

// The snack bar is shown through the messenger found above the scaffold on an iOS-style page.
// After its 2 s duration it must be gone, with the closing reason reported as a timeout.
TEST_F(PageEndToEnd, ASnackBarShowsAndTimesOutOnAnIosStyleScreen) {
  start(R"({"adaptive": true, "platform": "macOS", "theme_mode": "dark",
            "views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  ASSERT_TRUE(host.exists(ui::Finder::byType<ui::cupertino::CupertinoApp>()));
  ui::material::ScaffoldMessengerState* messenger =
      ui::material::ScaffoldMessenger::maybeOf(host.find(ui::Finder::byType<ui::material::Scaffold>()));
  ASSERT_NE(messenger, nullptr);
  std::optional<ui::material::SnackBarClosedReason> closed;
  messenger->showSnackBar(ui::make<ui::material::SnackBar>({
                              .content = ui::make<ui::Text>({.data = "Saved"}),
                              .duration = std::chrono::seconds(2),
                          }),
                          [&](ui::material::SnackBarClosedReason reason) { closed = reason; });
  host.pumpAndSettle();
  ASSERT_TRUE(host.exists(ui::Finder::byText("Saved")));
  // On the dark theme's inverse surface, as on a material page.
  const ui::Rect text = host.globalRect(ui::Finder::byText("Saved"));
  // A null theme map gives the default dark theme. Its inverse surface is the expected snack bar
  // background.
  const ui::material::ThemeData theme = parseTheme(Value(), nullptr, ui::Brightness::dark);
  // Six pixels left of the text, inside the snack bar's padding.
  EXPECT_EQ(host.pixelAt({text.left - 6, text.center().dy}, host.render()).rgba(),
            theme.colorScheme.inverseSurface.value());

  host.pump(std::chrono::seconds(2));
  host.pumpAndSettle();
  EXPECT_FALSE(host.exists(ui::Finder::byText("Saved")));
  EXPECT_EQ(closed, ui::material::SnackBarClosedReason::timeout);
}

// Expected results: shift with 'a' gives "A", and each modifier is reported by its own flag.
TEST_F(PageEndToEnd, KeyboardEventsCarryTheirModifiers) {
  start(R"({"on_keyboard_event": true, "views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  struct Case {
    ui::LogicalKey key;
    ui::KeyModifiers modifiers;
    std::string expected;
  };
  const Case cases[] = {
      {ui::LogicalKey::character('a'), {.shift = true},
       R"({"key": "A", "shift": true, "ctrl": false, "alt": false, "meta": false})"},
      {ui::LogicalKey::enter(), {.control = true, .alt = true},
       R"({"key": "Enter", "shift": false, "ctrl": true, "alt": true, "meta": false})"},
      {ui::LogicalKey::character('1'), {.meta = true},
       R"({"key": "1", "shift": false, "ctrl": false, "alt": false, "meta": true})"},
  };
  for (const Case& c : cases) {
    // A modifier alone sends nothing; the key with it does.
    host.sendKeyDown(ui::LogicalKey::shiftLeft(), c.modifiers);
    host.sendKeyDown(c.key, c.modifiers);
    host.sendKeyUp(c.key, c.modifiers);
    const Value event = backend.ok("expect_event", R"({"name": "keyboard_event"})");
    EXPECT_EQ(event["data"], fromJson(c.expected)) << c.expected;
    // Releases shift, so the next case starts with no key held.
    host.sendKeyUp(ui::LogicalKey::shiftLeft(), {});
  }
  spinFor(50);
  Strings keyboard;
  for (const std::string& name : eventNames())
    if (name == "keyboard_event") keyboard.push_back(name);
  // Only one keyboard event per case: none from the modifier alone, and none from key ups.
  EXPECT_EQ(keyboard.size(), std::size(cases)) << "one event per key, none for modifiers or key-ups";
}

TEST_F(PageEndToEnd, AResizeSendsResizeAndMediaChangeOnlyWhenSubscribed) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}]})");

  // Portrait now: the media map changes too, but nobody asked for it.
  host.setSize({300, 500}, 1.0);
  host.pump();
  host.pump(std::chrono::milliseconds(150));
  Value resize = backend.ok("expect_event", R"({"name": "resize"})");
  EXPECT_EQ(resize["data"], fromJson(R"({"width": 300.0, "height": 500.0})"));
  Strings names = eventNames();
  // The portrait switch changed the media, but without "on_media_change", no media change is sent.
  EXPECT_EQ(std::count(names.begin(), names.end(), "media_change"), 0);

  // Once subscribed, turning back to landscape sends a media change with the new orientation, and
  // a resize as well.
  setPageProperty("on_media_change", "true");
  host.setSize({500, 300}, 1.0);
  host.pump();
  host.pump(std::chrono::milliseconds(150));
  const Value media = backend.ok("expect_event", R"({"name": "media_change"})");
  EXPECT_EQ(media["data"]["orientation"].toString(), "landscape");
  resize = backend.ok("expect_event", R"({"name": "resize"})");
  EXPECT_EQ(resize["data"], fromJson(R"({"width": 500.0, "height": 300.0})"));
}

TEST_F(PageEndToEnd, ResizesAreDebouncedToTheLastSize) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  // Three sizes, 40 ms apart. Only the last one, 430, must reach the backend, and only once.
  for (double width : {410.0, 420.0, 430.0}) {
    host.setSize({width, 300}, 1.0);
    host.pump(std::chrono::milliseconds(40));
  }
  host.pump(std::chrono::milliseconds(150));
  const Value resize = backend.ok("expect_event", R"({"name": "resize"})");
  EXPECT_EQ(resize["data"]["width"], Value(430.0));
  spinFor(50);
  Strings names = eventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "resize"), 1);
}

// Each Qt state change must produce these steps, in order, given the state before it. For example,
// going from suspended to inactive gives "restart" then "show", and a repeated inactive gives
// nothing.
TEST_F(PageEndToEnd, LifecycleChangesAreReportedStepByStep) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/"}]})");
  // The states Qt reports, from the active window the test starts with.
  const struct {
    Qt::ApplicationState state;
    Strings steps;
  } cases[] = {
      {Qt::ApplicationInactive, {"inactive"}},        // focus went elsewhere
      {Qt::ApplicationActive, {"resume"}},            // and came back
      {Qt::ApplicationHidden, {"inactive", "hide"}},  // minimised
      {Qt::ApplicationActive, {"show", "resume"}},    // restored
      {Qt::ApplicationSuspended, {"inactive", "hide", "pause"}},
      {Qt::ApplicationInactive, {"restart", "show"}},
      {Qt::ApplicationInactive, {}},
  };
  auto nextStep = [&] {
    return backend.ok("expect_event", R"({"name": "app_lifecycle_state_change"})")["data"]["state"].toString();
  };
  // Line up with the cases' starting point, whatever the platform said first.
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  for (int i = 0; i < 2 && nextStep() != "resume"; ++i) {
  }
  for (const auto& c : cases) {
    Q_EMIT qGuiApp->applicationStateChanged(c.state);
    for (const std::string& step : c.steps) EXPECT_EQ(nextStep(), step) << c.state;
  }
  // Nothing came in between: the next step is the one this last change makes.
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(nextStep(), "resume");
  // Emits the state Qt actually reports, so the page ends the test matching the real application
  // state.
  Q_EMIT qGuiApp->applicationStateChanged(qGuiApp->applicationState());
}

TEST_F(PageEndToEnd, TheSemanticsDebuggerFlagSwitchesTheOverlayAtRunTime) {
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/", "controls": [
      {"_c": "Button", "_i": 11, "content": "Press"}]}]})");
  ui::PipelineOwner& pipeline = host.view().pipelineOwner();
  // While the flag is off, no semantics tree exists at all.
  EXPECT_EQ(pipeline.semanticsOwner(), nullptr) << "no tree while the flag is off";
  const QColor buttonOutline(0x15, 0x65, 0xC0);

  setPageProperty("show_semantics_debugger", "true");
  ASSERT_NE(pipeline.semanticsOwner(), nullptr);
  const ui::SemanticsNode* button = nullptr;
  // Held in a std::function so the lambda can call itself for each child node.
  std::function<void(const ui::SemanticsNode&)> walk = [&](const ui::SemanticsNode& n) {
    if (n.hasFlag(ui::SemanticsFlag::button) && n.label() == "Press") button = &n;
    for (const ui::SemanticsNode* c : n.children()) walk(*c);
  };
  walk(*pipeline.semanticsOwner()->rootNode());
  ASSERT_NE(button, nullptr);
  const ui::Rect box = button->rootRect();
  // A quarter pixel inside the button's left edge, where the overlay's outline falls.
  const ui::Offset leftEdge{box.left + 0.25, box.center().dy};
  EXPECT_EQ(host.pixelAt(leftEdge, host.render()), buttonOutline);

  // Turning the flag off removes the tree and the outline at run time.
  setPageProperty("show_semantics_debugger", "false");
  EXPECT_EQ(pipeline.semanticsOwner(), nullptr);
  EXPECT_NE(host.pixelAt(leftEdge, host.render()), buttonOutline);
}

TEST_F(PageEndToEnd, UnknownMethodsFailWithTheirName) {
  // The error names the control's type as well as the method, for both the page (id 1) and a
  // nested TundelApp control (id 30).
  start(R"({"views": [{"_c": "View", "_i": 10, "route": "/", "controls": [{"_c": "TundelApp", "_i": 30}]}]})");
  const struct {
    int64_t control;
    const char* error;
  } cases[] = {{1, "Unknown Page method: fly"}, {30, "Unknown TundelApp method: fly"}};
  for (const auto& c : cases) {
    const Value answer =
        backend.ok("call", R"({"control_id": )" + std::to_string(c.control) + R"(, "name": "fly"})");
    EXPECT_EQ(callPart(answer, 1).toString(), c.error);
  }
}

// Stands in for the system's locale list and puts the real one back.
class SystemLocalesScope {
 public:
  // `saved_` is initialized before this body runs, so the real list is kept before it is replaced.
  explicit SystemLocalesScope(QStringList tags) { ui::SystemLocales::instance().setLanguageTags(std::move(tags)); }
  // Puts back the list saved at construction, even if an assertion ended the test early.
  ~SystemLocalesScope() { ui::SystemLocales::instance().setLanguageTags(saved_); }
  void set(QStringList tags) { ui::SystemLocales::instance().setLanguageTags(std::move(tags)); }

 private:
  // Read from the singleton when the object is built, before any tags are set.
  QStringList saved_ = ui::SystemLocales::instance().languageTags();
};

class PageLocales : public PageEndToEnd {
 protected:
  // The label of the paste entry of the field's context menu, as shown.
  std::string pasteLabel() {
    // Opens the menu, reads which candidate label is shown, then hides the menu so the next call
    // starts closed. If none is shown, the label is empty.
    auto& field = host.state<ui::EditableTextState>(ui::Finder::byType<ui::EditableText>());
    field.showContextMenu({20, 20});
    settle();
    std::string label;
    for (const char* candidate : {"Paste", "Einsetzen", "Coller"})
      if (host.exists(ui::Finder::byText(candidate))) label = candidate;
    field.hideContextMenu();
    settle();
    return label;
  }
};

TEST_F(PageLocales, TheCurrentLocaleGivesTheBuiltInTextsTheirLanguage) {
  // The system locale is English, so "Einsetzen" can only come from the page's current locale.
  SystemLocalesScope system({"en-US"});
  start(R"({"locale_configuration": {
      "supported_locales": [{"language_code": "en", "country_code": "US"}, {"language_code": "de", "country_code": "DE"}],
      "current_locale": {"language_code": "de", "country_code": "DE"}},
      "views": [{"_c": "View", "_i": 10, "route": "/", "controls": [{"_c": "TestField", "_i": 11}]}]})");
  EXPECT_EQ(pasteLabel(), "Einsetzen");

  setPageProperty("locale_configuration", R"({"supported_locales": [{"language_code": "de"}, {"language_code": "fr"}],
      "current_locale": {"language_code": "fr"}})");
  EXPECT_EQ(pasteLabel(), "Coller");

  // Without a current locale the system's preference chooses among the supported ones.
  setPageProperty("locale_configuration", R"({"supported_locales": [{"language_code": "en", "country_code": "US"},
      {"language_code": "de", "country_code": "AT"}]})");
  EXPECT_EQ(pasteLabel(), "Paste");
}

TEST_F(PageLocales, ASystemLocaleChangeIsReportedOnceAndChoosesTheShownLocale) {
  SystemLocalesScope system({"en-US"});
  start(R"({"on_locale_change": true, "locale_configuration": {
      "supported_locales": [{"language_code": "en", "country_code": "US"}, {"language_code": "de", "country_code": "AT"}]},
      "views": [{"_c": "View", "_i": 10, "route": "/", "controls": [{"_c": "TestField", "_i": 11}]}]})");
  EXPECT_EQ(pasteLabel(), "Paste");

  // Expected report: "iw" becomes "he" and "C" is dropped. de-CH is reported as is, but the shown
  // texts come from the supported de-AT, which shares its language.
  system.set({"de-CH", "iw", "C"});
  settle();
  const Value change = backend.ok("expect_event", R"({"name": "locale_change"})");
  EXPECT_EQ(change["data"], fromJson(R"({"locales": [
      {"language_code": "de", "country_code": "CH", "script_code": null},
      {"language_code": "he", "country_code": null, "script_code": null}]})"));
  EXPECT_EQ(pasteLabel(), "Einsetzen") << "de-CH matches the supported de-AT by language";

  // The same list again, and a change the backend did not ask for, send nothing.
  system.set({"de-CH", "iw", "C", "POSIX"});
  settle();
  setPageProperty("on_locale_change", "false");
  system.set({"fr-FR"});
  settle();
  Strings names = eventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "locale_change"), 1);
}

}  // namespace
}  // namespace tundel
