#include "app/boot_host.h"

#include "app/boot_overlay.h"
#include "app/main.h"
#include "app/main_module.h"
#include "app/prod_app.h"
#include "app/tundel_generated.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/scopes/directionality.h"

#include <memory>

namespace app {
namespace {

class BootHostState final : public ui::State<BootHost> {
 public:
  void initState() override { boot(this, alive_); }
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
  static QCoro::Task<> boot(BootHostState* self, std::weak_ptr<bool> alive) {
    MainModule& module = mainModule();
    try {
      co_await prepareApp();
    } catch (const std::exception& e) {
      module._bootStatus.setValue({tundel::BootStage::preparing, std::string(e.what()), false});
      co_return;
    }
    module._bootStatus.setValue({tundel::BootStage::startingUp, std::nullopt, false});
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

  ui::WidgetRef applicationLayer() const {
    if (!ready_) return ui::make<ui::SizedBox>({});
    // Developer mode: until the application host exists, the overlay keeps
    // showing the boot status.
    if (!mainModule()._args.empty()) return ui::make<ui::SizedBox>({});
    return ui::make<ProdApp>({.args = widget().props.args});
  }

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool ready_ = false;
};

}  // namespace

std::unique_ptr<ui::StateBase> BootHost::createState() const { return std::make_unique<BootHostState>(); }

}  // namespace app
