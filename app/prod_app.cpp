#include "app/prod_app.h"

#include "app/main_module.h"
#include "app/native_runtime/native_runtime.h"
#include "app/native_runtime/run_python.h"
#include "app/tundel_generated.h"
#include "tundel/backend/tundel_backend.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/text.h"

#include <memory>

namespace app {
namespace {

// Sets the boot status from the program's outcome while the layer lives.
QCoro::Task<> watchProgram(std::vector<std::string> args, std::weak_ptr<bool> alive) {
  std::optional<std::string> text;
  try {
    // Nothing comes back when the process is ending for another code or an
    // earlier program keeps running: nothing to show then.
    text = co_await runPythonApp(std::move(args));
  } catch (const std::exception& e) {
    text = e.what();
  }
  if (text && !alive.expired())
    mainModule()._bootStatus.setValue({tundel::BootStage::startingUp, std::move(*text), false});
}

class ProdAppState final : public ui::State<ProdApp> {
 public:
  void initState() override { watchProgram(widget().props.args, alive_); }

  void didChangeDependencies() override {
    if (session_) return;
    MainModule& module = mainModule();
    tundel::TundelBackendOptions options;
    options.pageUrl = module.pageUrl.value_or("");
    options.assetsDir = module.assetsDir;
    options.bootScreenName = "tundel";
    options.bootScreenOptions = tundel_generated::bootScreenOptions();
    options.bootStatus = &module._bootStatus;
    options.extensions = tundel_generated::extensions();
    options.channelBuilder = channelBuilder();
    options.dataChannelFactory = dataChannelFactory();
    session_ = tundel::TundelBackend::create(std::move(options));
    // What the page reports once it is laid out: its route and size.
    const ui::MediaQueryData* media = ui::MediaQuery::maybeOf(context());
    session_->onRouteUpdated("/");
    session_->updatePageSize(media ? media->size : ui::Size{800, 600});
  }

  void dispose() override {
    alive_.reset();
    if (session_) session_->dispose();
  }

  ui::WidgetRef build(ui::BuildContext&) override { return sessionPlaceholder(mainModule().pageUrl.value_or("")); }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<tundel::TundelBackend> session_;
};

}  // namespace

std::unique_ptr<ui::StateBase> ProdApp::createState() const { return std::make_unique<ProdAppState>(); }

ui::WidgetRef sessionPlaceholder(const std::string& pageUrl) {
  return ui::make<ui::Container>({
      .color = ui::Color(0xFFFFFBFE),
      .width = ui::kInfinity,
      .height = ui::kInfinity,
      .child = ui::make<ui::Center>({.child = ui::make<ui::Text>({
                                         .data = "Running " + pageUrl,
                                         .style = {.color = ui::Color(0xFF1C1B1F), .fontSize = 14},
                                     })}),
  });
}

}  // namespace app
