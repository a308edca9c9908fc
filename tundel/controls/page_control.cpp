/*
 * Builds the root widget of a page control: a Material or Cupertino app over a router whose
 * delegate turns the page's "views" into navigator pages, wrapped in a PageContext for nested
 * pages. The state registers its listeners in initState (route changes to the backend, platform
 * brightness, Qt application state, system locales, invoke-method calls, control changes) and
 * removes them in dispose. Lambdas, navigator callbacks and coroutines hold weak copies of alive_,
 * which dispose resets, so they can tell the state is gone. Views the user pops are hidden through
 * hiddenRoutes_ until the backend drops them, and each pop is reported once as "view_pop". Fonts
 * listed in "fonts" load in the background, once per family and source for the whole process.
 */
#include "tundel/controls/page_control.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/app_lifecycle.h"
#include "tundel/controls/device_info.h"
#include "tundel/controls/page_context.h"
#include "tundel/controls/page_screenshot.h"
#include "tundel/controls/page_services.h"
#include "tundel/controls/page_theme.h"
#include "tundel/theme/theme_decoder.h"
#include "tundel/routing/animated_transition_page.h"
#include "tundel/routing/deep_linking_bootstrap.h"
#include "tundel/routing/route_information_providers.h"
#include "tundel/routing/route_parser.h"
#include "tundel/routing/route_state.h"
#include "tundel/routing/simple_router_delegate.h"
#include "tundel/utils/animations.h"
#include "tundel/utils/durations.h"
#include "tundel/utils/locales.h"
#include "tundel/utils/widget_enums.h"
#include "tundel/widgets/control_widget.h"
#include "tundel/widgets/page_media.h"
#include "tundel/widgets/tundel_boot_screen.h"
#include "ui/focus/focus_manager.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/view_services.h"
#include "ui/cupertino/cupertino_app.h"
#include "ui/material/app/material_app.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/theme/theme.h"
#include "ui/platform/system_locales.h"
#include "ui/text/font_registry.h"
#include "ui/widgets/effects/repaint_boundary.h"
#include "ui/widgets/input/actions.h"
#include "ui/widgets/input/shortcuts.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/navigation/back_button_dispatcher.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/router.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <set>

namespace tundel {
namespace {

// Escape or Alt+Left: back to the previous view.
class GoBackIntent final : public ui::Intent {};

// Takes the string by value and lowercases it byte by byte; the cast to unsigned char keeps
// std::tolower defined for bytes above 127.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The first target platform named by "platform" (any case); windows when none is.
ui::TargetPlatform pagePlatform(const Control& page) {
  static const std::pair<const char*, ui::TargetPlatform> kPlatforms[] = {
      {"android", ui::TargetPlatform::android}, {"fuchsia", ui::TargetPlatform::fuchsia},
      {"ios", ui::TargetPlatform::iOS},         {"linux", ui::TargetPlatform::linux},
      {"macos", ui::TargetPlatform::macOS},     {"windows", ui::TargetPlatform::windows},
  };
  // A missing or non-string "platform" gives windows; any case is accepted, so "IOS" and "ios"
  // both map to iOS, while a name with extra spaces does not match and also falls back to windows.
  const Value value = page.get<Value>("platform");
  const std::string* name = value.asString();
  if (!name) return ui::TargetPlatform::windows;
  const std::string wanted = lowered(*name);
  for (const auto& [text, platform] : kPlatforms)
    if (wanted == text) return platform;
  return ui::TargetPlatform::windows;
}

// Goes through the locale's string form, which QLocale parses as a locale name.
QLocale toQLocale(const Locale& locale) { return QLocale(QString::fromStdString(locale.toString())); }

class PageControlState final : public ui::State<PageControl> {
 public:
  void initState() override;
  void didChangeDependencies() override;
  void didUpdateWidget(const PageControl& old) override;
  void dispose() override;
  ui::WidgetRef build(ui::BuildContext& context) override;

 private:
  // Reads the current widget, so after didUpdateWidget this is the new control, not the one
  // listeners were first added to.
  const ControlRef& control() const { return widget().props.control; }
  std::string label() const { return std::to_string(control()->id()); }

  ui::WidgetRef buildNavigator(ui::BuildContext& context);
  ui::WidgetRef withBackKeys(ui::WidgetRef child);
  bool handleSystemPopRoute();
  void markViewAsPopped(const std::string& route);
  void attachKeyboardListenerIfNeeded();
  bool handleKeyDown(const ui::KeyEvent& event);
  void loadFontsIfNeeded();
  void onSystemLocalesChanged();
  void moveToLifecycleState(AppLifecycleState state);
  void ensureServices();
  static QCoro::Task<> loadFonts(std::vector<std::pair<std::string, std::string>> fonts, TundelBackend* backend,
                                 std::weak_ptr<bool> alive);
  static QCoro::Task<Value> invokeMethod(PageControlState* self, std::weak_ptr<bool> alive, std::string name,
                                         Value args);

  // Null when no TundelBackend is found above the page; every use in this file checks it first.
  TundelBackend* backend_ = nullptr;
  // True when the backend has a control id, which makes this page the root of an application
  // embedded in another page.
  bool embedded_ = false;
  ui::GlobalKey navigatorKey_{"page navigator"};
  ui::GlobalKey screenshotKey_{"page screenshot"};
  RouteParser parser_;
  RouteState routeState_;
  // Owned here and handed to the router in build as a raw pointer, so it must live as long as the
  // state.
  std::unique_ptr<ui::RouteInformationProvider> provider_;
  std::unique_ptr<SimpleRouterDelegate> delegate_;
  ui::RootBackButtonDispatcher backButtonDispatcher_;
  // An embedded application takes its back requests from the embedding
  // page's router, ahead of that page's own views.
  std::unique_ptr<ui::ChildBackButtonDispatcher> childBackButtonDispatcher_;
  // Prefers the child dispatcher once didChangeDependencies has created it, so back requests then
  // come from the embedding router.
  ui::BackButtonDispatcher& backButtonDispatcher() {
    if (childBackButtonDispatcher_) return *childBackButtonDispatcher_;
    return backButtonDispatcher_;
  }
  ui::ListenerId routeListener_ = 0;
  ui::ListenerId sessionListener_ = 0;
  ui::Brightness brightness_ = ui::Brightness::light;
  ListenerId methodListener_ = 0;
  // A plain QObject used only as the context of the Qt connections: dispose removes them all with
  // one disconnect, and Qt also drops them when this object is destroyed.
  QObject lifecycle_;
  AppLifecycleState lifecycleState_ = AppLifecycleState::resumed;
  ui::FocusManager* keyboardOwner_ = nullptr;
  PageThemes themes_;
  PageServices services_;
  ListenerId pageListener_ = 0;
  // Routes shown by the last navigator build, joined; unset before the first
  // build with views (whose pages appear without a transition).
  std::optional<std::string> lastRoutes_;
  // Page count of the last navigator build; onDidRemovePage ignores removals while it is 1 or
  // less, so a lone page is never reported as popped.
  size_t navigatorPages_ = 0;
  // Routes popped on the client and hidden until the backend drops them,
  // and routes whose "view_pop" went out.
  std::set<std::string> hiddenRoutes_;
  std::set<std::string> reportedRoutes_;
  // The system locales last seen; "locale_change" reports differences.
  std::vector<Locale> systemLocales_;
  ui::ListenerId localesListener_ = 0;
  // Lambdas and coroutines keep weak_ptrs to this; dispose resets it, so expired() tells them the
  // state is gone without touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

void PageControlState::initState() {
  ui::debugPrint("Page.initState: " + label());
  backend_ = TundelBackend::of(context());
  // Must be known before the route provider is chosen below.
  embedded_ = backend_ && backend_->controlId().has_value();

  // 1-3. The first route and where later ones come from: the platform, or
  // for an embedded application a provider of its own.
  if (embedded_) {
    // An embedded application always starts at "/" and does not read the captured deep link.
    provider_ = std::make_unique<TundelLocalRouteInformationProvider>(ui::RouteInformation{.uri = "/"});
  } else {
    ui::RouteInformation initial{.uri = "/"};
    // A route captured by the deep-linking bootstrap, when present, replaces "/" as the first
    // route; the router is marked ready only after its provider exists.
    if (auto captured = TundelDeepLinkingBootstrap::takeCapturedRoute()) initial = *captured;
    provider_ = std::make_unique<TundelRouteInformationProvider>(normalizeRouteInformation(initial));
    TundelDeepLinkingBootstrap::markRouterReady();
  }

  // 4. Every route goes to the session: the first one registers, later ones
  // are sent as "route_change".
  routeListener_ = routeState_.addListener([this] {
    // Nothing is sent once the backend reports itself disposed.
    if (backend_ && !backend_->isDisposed()) backend_->onRouteUpdated(routeState_.route());
  });

  // 5. The delegate builds the navigator of views.
  delegate_ = std::make_unique<SimpleRouterDelegate>(
      routeState_, SimpleRouterDelegate::Options{
                       .buildNavigator = [this](ui::BuildContext& context) { return buildNavigator(context); },
                       .handleSystemPop = [this] { return handleSystemPopRoute(); },
                       .navigator = [this] { return navigatorKey_.currentState<ui::NavigatorState>(); },
                   });

  // The page follows the session's platform brightness.
  if (backend_) {
    brightness_ = backend_->platformBrightness();
    // The backend notifies for other changes too; setState runs only when the brightness actually
    // differs, so other notifications cause no rebuild.
    sessionListener_ = backend_->addListener([this] {
      if (backend_->platformBrightness() != brightness_) setState([this] { brightness_ = backend_->platformBrightness(); });
    });
  }

  // 6. Application life-cycle changes, always sent, one step at a time.
  if (qGuiApp) {
    // Seeds the state from Qt's current one, so the first change yields steps starting from where
    // the app really is.
    lifecycleState_ = lifecycleStateOf(qGuiApp->applicationState());
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &lifecycle_,
                     [this](Qt::ApplicationState state) { moveToLifecycleState(lifecycleStateOf(state)); });
    // Quitting counts as moving to detached, sent through the same step-by-step path.
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &lifecycle_,
                     [this] { moveToLifecycleState(AppLifecycleState::detached); });
  }

  // The system's locales choose among the supported ones; changes go to
  // the backend when it asked.
  systemLocales_ = systemLocales();
  localesListener_ = ui::SystemLocales::instance().addListener([this] { onSystemLocalesChanged(); });

  // 7. The page's methods.
  methodListener_ = control()->addInvokeMethodListener(
      [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
        // invokeMethod is static and takes the raw pointer with the weak flag; it checks the flag
        // before using self, because the call can outlive the state.
        return invokeMethod(this, alive, std::move(name), std::move(args));
      });
  // Services are rechecked on every control change and once now; ensureServices itself does
  // nothing before mounting or without a backend.
  pageListener_ = control()->addListener([this] { ensureServices(); });
  ensureServices();
}

void PageControlState::ensureServices() {
  if (mounted() && backend_) services_.ensure(*control(), backend_->extensions());
}

void PageControlState::didChangeDependencies() {
  ui::debugPrint("Page.didChangeDependencies: " + label());
  // Created at most once: the first dependency change that finds an outer router builds it, and if
  // none is found yet, a later call tries again.
  if (embedded_ && !childBackButtonDispatcher_) {
    if (ui::BackButtonDispatcher* outer = ui::Router::maybeBackButtonDispatcherOf(context()))
      childBackButtonDispatcher_ = std::make_unique<ui::ChildBackButtonDispatcher>(*outer);
  }
  ensureServices();
  attachKeyboardListenerIfNeeded();
  loadFontsIfNeeded();
}

void PageControlState::didUpdateWidget(const PageControl& old) {
  ui::debugPrint("Page.didUpdateWidget: " + label());
  // When the control is replaced, both listeners move from the old control to the new one and
  // their ids are overwritten.
  if (old.props.control != control()) {
    old.props.control->removeInvokeMethodListener(methodListener_);
    old.props.control->removeListener(pageListener_);
    pageListener_ = control()->addListener([this] { ensureServices(); });
    methodListener_ = control()->addInvokeMethodListener(
        [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
          return invokeMethod(this, alive, std::move(name), std::move(args));
        });
  }
  ensureServices();
  attachKeyboardListenerIfNeeded();
  loadFontsIfNeeded();
}

void PageControlState::dispose() {
  ui::debugPrint("Page.dispose: " + label());
  // Reset first, so coroutines and navigator callbacks see expiry before any listener is removed.
  alive_.reset();
  routeState_.removeListener(routeListener_);
  // Removes every connection whose context is lifecycle_, i.e. both lambdas made in initState.
  if (qGuiApp) QObject::disconnect(qGuiApp, nullptr, &lifecycle_, nullptr);
  ui::SystemLocales::instance().removeListener(localesListener_);
  if (backend_ && sessionListener_) backend_->removeListener(sessionListener_);
  // Only set while attached, so this removes the global key handler only when one was added.
  if (keyboardOwner_) keyboardOwner_->removeGlobalHandler(this);
  keyboardOwner_ = nullptr;
  control()->removeInvokeMethodListener(methodListener_);
  control()->removeListener(pageListener_);
  services_.clear();
  // Now, while the embedding page's dispatcher surely still exists.
  childBackButtonDispatcher_.reset();
}

ui::WidgetRef PageControlState::build(ui::BuildContext& context) {
  ui::debugPrint("Page.build: " + label());
  const Control& page = *control();

  // 1. Scroll keys are collected afresh by the controls that build now.
  if (backend_) backend_->scrollKeys().clear();

  // 2. Platform and design.
  const ui::TargetPlatform platform = pagePlatform(page);
  const bool appleDesign = platform == ui::TargetPlatform::iOS || platform == ui::TargetPlatform::macOS;
  // Cupertino only for an adaptive page on iOS or macOS; an adaptive page with "android", or a
  // non-adaptive page with "ios", stays material.
  const PageDesign design = page.adaptive().value_or(false) && appleDesign ? PageDesign::cupertino : PageDesign::material;

  // 3. Theme mode: the page's, else an enclosing page's.
  std::optional<ui::ThemeMode> themeMode = getThemeMode(page);
  if (!themeMode) {
    // maybeOf subscribes this page to the outer PageContext, so a change of the outer mode
    // rebuilds this page when it has none of its own.
    if (const PageContextData* outer = PageContext::maybeOf(context)) themeMode = outer->themeMode;
  }
  const PageContextData pageContext{.design = design, .themeMode = themeMode, .platformBrightness = brightness_};

  // 4. Themes, keeping unchanged ones; the application picks by the mode.
  themes_ = pageThemes(page, platform, themes_);

  // The locale the subtree's built-in texts and dates follow.
  const LocaleConfiguration locales = getLocaleConfiguration(page).value_or(
      LocaleConfiguration{{Locale{"en", "US", std::nullopt}}, std::nullopt});
  const QLocale locale = toQLocale(resolveLocale(locales, systemLocales_));

  // The theme blends over 200 ms unless the page styles it (material only).
  std::optional<AnimationStyle> themeAnimation;
  if (design == PageDesign::material) themeAnimation = getAnimationStyle(page, "theme_animation_style");
  // A style giving only a curve keeps 200 ms with that curve; the Cupertino design never reads the
  // style and always uses 200 ms linear.
  const ui::Duration themeDuration = themeAnimation && themeAnimation->duration ? *themeAnimation->duration
                                                                                : std::chrono::milliseconds(200);
  const ui::CurveRef themeCurve = themeAnimation && themeAnimation->curve ? themeAnimation->curve
                                                                          : ui::Curves::linear;

  // 6. Back in an embedded application pops its own views first.
  if (childBackButtonDispatcher_) childBackButtonDispatcher_->takePriority();

  // 7-8. The application over the router, with the themes, the mode and
  // the locale.
  const ui::AppRouterConfig router{
      .routeInformationProvider = provider_.get(),
      .routeInformationParser = &parser_,
      .routerDelegate = delegate_.get(),
      .backButtonDispatcher = &backButtonDispatcher(),
  };
  const bool showSemantics = page.getBool("show_semantics_debugger");
  ui::WidgetRef app;
  if (design == PageDesign::material) {
    // The back keys sit between the messenger and the screens.
    app = ui::make<ui::material::MaterialApp>({
        .title = page.getString("title"),
        .theme = themes_.light,
        .darkTheme = themes_.dark,
        .themeMode = themeMode.value_or(ui::ThemeMode::system),
        .themeAnimationDuration = themeDuration,
        .themeAnimationCurve = themeCurve,
        .locale = locale,
        .router = router,
        .builder = [this](ui::BuildContext&, ui::WidgetRef screens) { return withBackKeys(std::move(screens)); },
        .showSemanticsDebugger = showSemantics,
    });
  } else {
    // The views are material scaffolds: every screen gets the material theme
    // in effect and a messenger for its snack bars and banners.
    const ui::material::ThemeRef& active = pageContext.isDark() ? themes_.dark : themes_.light;
    app = ui::make<ui::cupertino::CupertinoApp>({
        .title = page.getString("title"),
        .theme = fixCupertinoTheme(*active),
        .locale = locale,
        .router = router,
        .builder = [this, active](ui::BuildContext&, ui::WidgetRef screens) -> ui::WidgetRef {
          // The router may hand no screens yet; an empty box is built instead of a theme around
          // nothing.
          if (!screens) return ui::make<ui::SizedBox>({});
          return ui::make<ui::material::Theme>({
              .data = active,
              .child = ui::make<ui::material::ScaffoldMessenger>({.child = withBackKeys(std::move(screens))}),
          });
        },
        .showSemanticsDebugger = showSemantics,
    });
  }

  // 9. Screenshots capture this boundary.
  if (page.getBool("enable_screenshots")) app = ui::make<ui::RepaintBoundary>({.child = app, .key = screenshotKey_});

  // 10. What views and nested pages read.
  return ui::make<PageContext>({.data = pageContext, .child = app});
}

ui::WidgetRef PageControlState::withBackKeys(ui::WidgetRef child) {
  // Escape and Alt+Left go back, as a desktop's back button would, but only
  // when nothing below the focus took the key (a text field closing its
  // menu, say).
  static const std::vector<ui::ShortcutBinding> backKeys{
      {ui::SingleActivator{ui::LogicalKey::escape()}, std::make_shared<const GoBackIntent>()},
      {ui::SingleActivator{.trigger = ui::LogicalKey::arrowLeft(), .alt = true}, std::make_shared<const GoBackIntent>()},
  };
  // The second lambda is the enabled check: with no navigator or nothing to pop the intent is
  // disabled, so the key is not consumed here.
  auto goBack = ui::Actions::onIntent<GoBackIntent>(
      [this](const GoBackIntent&) { backButtonDispatcher().invokeCallback(); },
      [this](const GoBackIntent&) {
        auto* navigator = navigatorKey_.currentState<ui::NavigatorState>();
        return navigator && navigator->canPop();
      });
  return ui::make<ui::Shortcuts>({
      .shortcuts = backKeys,
      .child = ui::make<ui::Actions>({.actions = {std::move(goBack)}, .child = std::move(child)}),
  });
}

ui::WidgetRef PageControlState::buildNavigator(ui::BuildContext&) {
  ui::debugPrint("Page navigator build: " + label());
  std::vector<ControlRef> views = control()->children("views");

  // 1. A route that left the list may be popped again once it returns.
  std::set<std::string> current;
  // Both sets are cut down to routes still listed, so a route that left the list and later returns
  // can be shown and reported again.
  for (const ControlRef& view : views) current.insert(viewRoute(*view));
  std::erase_if(hiddenRoutes_, [&](const std::string& route) { return !current.count(route); });
  std::erase_if(reportedRoutes_, [&](const std::string& route) { return !current.count(route); });

  // 2. Views popped on the client stay away until the backend answers.
  std::erase_if(views, [&](const ControlRef& view) { return hiddenRoutes_.count(viewRoute(*view)) != 0; });

  std::vector<std::shared_ptr<const ui::Page>> pages;
  if (!views.empty()) {
    // 3. One page per view; nothing animates on the first build.
    const bool first = !lastRoutes_.has_value();
    std::string joined;
    for (const ControlRef& view : views) {
      const std::string route = viewRoute(*view);
      // On the first build every page fades in over 0 ms and fullscreen_dialog is ignored; later
      // pages use a 300 ms transition and honour it.
      pages.push_back(makeAnimatedTransitionPage({
          .route = route,
          .child = ui::make<ControlWidget>({.control = view, .key = ui::ValueKey(view->id())}),
          .fadeTransition = first,
          .duration = first ? std::chrono::milliseconds(0) : std::chrono::milliseconds(300),
          .fullscreenDialog = !first && view->getBool("fullscreen_dialog"),
      }));
      joined += route;
    }
    lastRoutes_ = joined;
  } else {
    // 4. No views yet: the boot screen, and a PageMedia so that the size
    // still reaches the session.
    ui::WidgetRef boot = ui::make<ui::SizedBox>({});
    // Without a backend the boot page shows an empty box.
    if (backend_)
      boot = resolveBootScreen(backend_->extensions(), backend_->bootScreenOptions(), backend_->bootStatus());
    // The boot page still holds a PageMedia under the boot screen, stacked to fill the page.
    pages.push_back(makeAnimatedTransitionPage({
        .route = kBootPageRoute,
        .child = ui::make<ui::Stack>({.fit = ui::StackFit::expand,
                                      .children = {ui::make<PageMedia>({.page = control()}), boot}}),
        .fadeTransition = true,
        .duration = std::chrono::milliseconds(0),
    }));
  }
  navigatorPages_ = pages.size();

  // 5. A page the navigator removed (a back button, a barrier) is a view
  // the user popped.
  return ui::make<ui::Navigator>({
      .pages = std::move(pages),
      .onDidRemovePage =
          [this, alive = std::weak_ptr<bool>(alive_)](const ui::Page& page, const std::any&) {
            // Removals after disposal, or while the navigator held one page or none, are not
            // treated as a user pop.
            if (alive.expired() || navigatorPages_ <= 1) return;
            markViewAsPopped(page.name());
          },
      .key = navigatorKey_,
  });
}

// Returning false leaves the system back request to the platform: that happens with one visible
// view or none, when the top view sets "can_pop" to false, or when it has a "confirm_pop" handler.
bool PageControlState::handleSystemPopRoute() {
  ui::debugPrint("Page._handleSystemPopRoute");
  std::vector<ControlRef> views = control()->children("views");
  std::erase_if(views, [&](const ControlRef& view) { return hiddenRoutes_.count(viewRoute(*view)) != 0; });
  if (views.size() <= 1) return false;
  const Control& last = *views.back();
  // "can_pop" defaults to true when the view does not set it.
  if (!last.getBool("can_pop", true) || last.hasEventHandler("confirm_pop")) return false;
  markViewAsPopped(viewRoute(last));
  return true;
}

void PageControlState::markViewAsPopped(const std::string& route) {
  // insert().second makes both steps idempotent: the rebuild happens only when the route is newly
  // hidden, and "view_pop" goes out once per route until it leaves the views list.
  if (hiddenRoutes_.insert(route).second && mounted()) setState([] {});
  if (reportedRoutes_.insert(route).second)
    control()->triggerEventWithoutSubscribers("view_pop", ValueMap{{"route", route}});
}

void PageControlState::attachKeyboardListenerIfNeeded() {
  const bool wanted = control()->hasEventHandler("keyboard_event");
  if (wanted && !keyboardOwner_) {
    const ui::ViewServicesData* services = ui::ViewServices::maybeOf(context());
    // Without a focus manager in the view services nothing is attached; the next
    // didChangeDependencies or didUpdateWidget tries again.
    if (!services || !services->focus) return;
    keyboardOwner_ = services->focus;
    keyboardOwner_->addGlobalHandler(this, [this](const ui::KeyEvent& event) { return handleKeyDown(event); });
  } else if (!wanted && keyboardOwner_) {
    keyboardOwner_->removeGlobalHandler(this);
    keyboardOwner_ = nullptr;
  }
}

bool PageControlState::handleKeyDown(const ui::KeyEvent& event) {
  // Key-downs of non-modifier keys only; focused widgets still get the key.
  if (event.type != ui::KeyEventType::down || event.logicalKey.isModifier()) return false;
  KeyboardEvent payload{.key = ui::keyLabel(event.logicalKey),
                        .shift = event.modifiers.shift,
                        .ctrl = event.modifiers.control,
                        .alt = event.modifiers.alt,
                        .meta = event.modifiers.meta};
  control()->triggerEventWithoutSubscribers("keyboard_event", payload.toMap());
  // Always false, so the key still reaches the focused widgets after the event is sent.
  return false;
}

void PageControlState::moveToLifecycleState(AppLifecycleState state) {
  // The stored state is updated before the events go out, and each step returned between the old
  // and new state is sent as its own event, in order.
  const std::vector<std::string> steps = lifecycleSteps(lifecycleState_, state);
  lifecycleState_ = state;
  for (const std::string& step : steps)
    control()->triggerEventWithoutSubscribers("app_lifecycle_state_change", ValueMap{{"state", step}});
}

void PageControlState::onSystemLocalesChanged() {
  std::vector<Locale> locales = systemLocales();
  // An equal list causes neither a rebuild nor an event.
  if (locales == systemLocales_) return;
  systemLocales_ = std::move(locales);
  if (mounted()) setState([] {});
  ValueList maps;
  for (const Locale& locale : systemLocales_) maps.push_back(locale.toMap());
  // Sent with triggerEvent, unlike the other page events here, which use
  // triggerEventWithoutSubscribers.
  control()->triggerEvent("locale_change", ValueMap{{"locales", std::move(maps)}});
}

// Fonts already asked for, by family and source, for the whole process.
std::set<std::string>& fontLoaders() {
  // Function-local static, shared by every page in the process; entries are family and source
  // concatenated.
  static std::set<std::string> loaders;
  return loaders;
}

void PageControlState::loadFontsIfNeeded() {
  const Value fonts = control()->get<Value>("fonts");
  const ValueMap* map = fonts.asMap();
  if (!map || !backend_) return;
  std::vector<std::pair<std::string, std::string>> wanted;
  for (const auto& [family, source] : *map) {
    const std::string* src = source.asString();
    // The key is recorded before loading starts, so a font that fails to load is not retried by
    // later builds.
    if (!src || !fontLoaders().insert(family + *src).second) continue;
    wanted.emplace_back(family, *src);
  }
  // The task is started and not awaited; the weak flag lets it stop between fonts once the page is
  // disposed.
  if (!wanted.empty()) loadFonts(std::move(wanted), backend_, alive_);
}

QCoro::Task<> PageControlState::loadFonts(std::vector<std::pair<std::string, std::string>> fonts,
                                          TundelBackend* backend, std::weak_ptr<bool> alive) {
  // One after the other; a font that fails is skipped.
  for (auto& [family, src] : fonts) {
    // Checked before each font only; the raw backend pointer is used after this check.
    if (alive.expired()) co_return;
    const AssetSource source = backend->getAssetSource(src);
    bool loaded = false;
    if (source.isFile) {
      ui::debugPrint("Load font from file: " + source.path);
      loaded = ui::FontRegistry::instance().loadFromFile(family, QString::fromStdString(source.path));
      if (loaded) ui::debugPrint("Font loaded from file: " + source.path);
    } else {
      ui::debugPrint("Load font from URL: " + source.path);
      // Loading from a URL suspends here; file loads complete synchronously.
      loaded = co_await ui::FontRegistry::instance().loadFromUrl(family, QUrl(QString::fromStdString(source.path)));
      if (loaded) ui::debugPrint("Font loaded from URL: " + source.path);
    }
    if (!loaded) ui::debugPrint("Error loading font " + family + ": Failed to load font " + src);
  }
}

QCoro::Task<Value> PageControlState::invokeMethod(PageControlState* self, std::weak_ptr<bool> alive,
                                                  std::string name, Value args) {
  ui::debugPrint("Page." + name + "(" + args.debugString() + ")");
  if (name == "push_route") {
    // A missing or non-string "route" argument navigates to "/".
    if (!alive.expired()) self->routeState_.setRoute(args["route"].asString() ? *args["route"].asString() : "/");
    co_return Value();
  }
  if (name == "get_device_info") co_return Value(deviceInfo());
  if (name == "set_allowed_device_orientations") co_return Value();
  if (name == "take_screenshot" || name == "take_animation") {
    if (alive.expired()) co_return Value();
    // A missing or non-numeric "pixel_ratio" is passed as 0.
    const double pixelRatio = args["pixel_ratio"].isNumber() ? args["pixel_ratio"].toDouble() : 0;
    if (name == "take_screenshot") {
      // "delay" defaults to 20 ms when absent.
      const Duration delay = parseDuration(args["delay"], Duration::fromMilliseconds(20)).value();
      co_return co_await takeScreenshot(self->screenshotKey_, alive, delay, pixelRatio);
    }
    std::vector<Duration> delays;
    // A non-list "frame_delays_ms" gives no delays, and entries that are not integers are skipped.
    if (const ValueList* list = args["frame_delays_ms"].asList())
      for (const Value& delay : *list)
        if (const int64_t* ms = delay.asInt()) delays.push_back(Duration::fromMilliseconds(*ms));
    co_return co_await takeAnimation(self->screenshotKey_, alive, std::move(delays), pixelRatio);
  }
  // Unknown names throw, so the error reaches the invoke-method caller through the task.
  throw std::runtime_error("Unknown Page method: " + name);
}

}  // namespace

// A view without a string "route" uses its numeric id as the route, so every view has some route
// name.
std::string viewRoute(const Control& view) {
  const Value route = view.get<Value>("route");
  if (const std::string* text = route.asString()) return *text;
  return std::to_string(view.id());
}

std::unique_ptr<ui::StateBase> PageControl::createState() const { return std::make_unique<PageControlState>(); }

}  // namespace tundel
