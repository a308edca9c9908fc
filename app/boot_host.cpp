/*
 * Hosts the application under a boot overlay. initState subscribes to the errors handler and
 * starts the boot coroutine, which runs prepareApp, checks the developer page URL and then sets
 * ready_, so the next build swaps the empty layer for the developer or production application.
 * Every stage and error is written to the module's boot status, which the overlay displays. The
 * alive_ token lets the coroutine tell whether the state was disposed before it calls setState.
 */
#include "app/boot_host.h"

#include "app/boot_overlay.h"
#include "app/developer_page_url.h"
#include "app/main.h"
#include "app/main_module.h"
#include "app/prod_app.h"
#include "app/tundel_generated.h"
#include "tundel/backend/app_errors_handler.h"
#include "tundel/tundel_app.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/scopes/directionality.h"

#include <cstdio>
#include <memory>

namespace app {
namespace {

class BootHostState final : public ui::State<BootHost> {
 public:
  void initState() override {
    // A backend that stays out of reach past the time-out is reported
    // where the developer looks: the boot screen and standard error.
    errorsSubscription_ = ui::ListenerSubscription(errors_, [this] {
      // Notifications that carry no stored error are ignored.
      if (!errors_.error()) return;
      const std::string text = unreachableBackendMessage(mainModule().pageUrl.value_or(""), *errors_.error());
      std::fprintf(stderr, "%s\n", text.c_str());
      // Stage startingUp with a message and ready false keeps the overlay up, showing the failure.
      mainModule()._bootStatus.setValue({tundel::BootStage::startingUp, text, false});
    });
    // The coroutine gets only a weak copy of alive_, so it can later tell whether dispose has run.
    boot(this, alive_);
  }
  // Dropping the only strong owner expires every weak copy handed to boot, so a late completion
  // skips setState.
  void dispose() override { alive_.reset(); }

  ui::WidgetRef build(ui::BuildContext&) override {
    MainModule& module = mainModule();
    return ui::make<ui::Directionality>({
        .textDirection = ui::TextDirection::ltr,
        .child = ui::make<ui::Stack>({
            .fit = ui::StackFit::expand,
            .children = {applicationLayer(), ui::make<BootOverlay>({
                                                 .bootStatus = &module._bootStatus,
                                                 .options = bootScreenOptions(),
                                                 .extensions = tundel_generated::extensions(),
                                             })},
        }),
    });
  }

 private:
  // Static with an explicit self pointer because it may resume after the state is gone; self is
  // touched only after alive is checked.
  static QCoro::Task<> boot(BootHostState* self, std::weak_ptr<bool> alive) {
    MainModule& module = mainModule();
    try {
      co_await prepareApp();
    } catch (const std::exception& e) {
      // A failed preparation stops at stage preparing with the exception text; ready_ stays false,
      // so no application is ever built.
      module._bootStatus.setValue({tundel::BootStage::preparing, std::string(e.what()), false});
      co_return;
    }
    // A page URL the client cannot use is said at once, not after a
    // reconnect time-out.
    if (!module._args.empty()) {
      // Only developer mode, recognised by non-empty args, has a page URL to check; a problem ends
      // the boot like a failed preparation.
      if (auto problem = pageUrlProblem(module.pageUrl.value_or(""))) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        module._bootStatus.setValue({tundel::BootStage::preparing, *problem, false});
        co_return;
      }
    }
    module._bootStatus.setValue({tundel::BootStage::startingUp, std::nullopt, false});
    // Setting ready_ makes applicationLayer return the real application on the rebuild.
    if (!alive.expired()) self->setState([self] { self->ready_ = true; });
  }

  // Options the build generated wrongly leave the boot screen's defaults.
  static tundel::ValueMap bootScreenOptions() {
    try {
      return tundel_generated::bootScreenOptions();
    } catch (const std::exception&) {
      return {};
    }
  }

  ui::WidgetRef applicationLayer() {
    // Until boot completes the layer is an empty box, so only the overlay is visible.
    if (!ready_) return ui::make<ui::SizedBox>({});
    // The mode follows the module's args, while ProdApp receives the widget's own args.
    if (!mainModule()._args.empty()) return developerApp();
    return ui::make<ProdApp>({.args = widget().props.args});
  }

  // Developer mode: the session picks its channel from the page URL.
  ui::WidgetRef developerApp() {
    MainModule& module = mainModule();
    tundel::TundelBackendOptions options;
    options.pageUrl = module.pageUrl.value_or("");
    options.assetsDir = module.assetsDir;
    options.bootScreenName = "tundel";
    options.bootScreenOptions = bootScreenOptions();
    options.bootStatus = &module._bootStatus;
    options.extensions = tundel_generated::extensions();
    // Errors the application reports reach the subscription set up in initState.
    options.errorsHandler = &errors_;
    // The same constant the unreachable-backend message quotes in seconds.
    options.reconnectTimeoutMs = kDeveloperReconnectTimeoutMs;
    return ui::make<tundel::TundelApp>({.options = std::move(options)});
  }

  // Used only as a lifetime token; the stored bool is never read.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Set once by boot and never cleared.
  bool ready_ = false;
  // Declared before the application it is handed to, so it outlives it.
  tundel::TundelAppErrorsHandler errors_;
  ui::ListenerSubscription errorsSubscription_;
};

}  // namespace

std::unique_ptr<ui::StateBase> BootHost::createState() const { return std::make_unique<BootHostState>(); }

}  // namespace app
