#include "app/prod_app.h"

#include "app/main_module.h"
#include "app/native_runtime/native_runtime.h"
#include "app/native_runtime/run_python.h"
#include "app/tundel_generated.h"
#include "tundel/backend/tundel_backend.h"
#include "tundel/tundel_app.h"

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

  void dispose() override { alive_.reset(); }

  // The session talks to the program over the protocol bridge; the page
  // reports its route and size, which starts it.
  ui::WidgetRef build(ui::BuildContext&) override {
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
    return ui::make<tundel::TundelApp>({.options = std::move(options)});
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<ui::StateBase> ProdApp::createState() const { return std::make_unique<ProdAppState>(); }

}  // namespace app
