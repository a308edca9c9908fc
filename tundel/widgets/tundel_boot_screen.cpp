#include "tundel/widgets/tundel_boot_screen.h"

#include "tundel/widgets/boot_error_view.h"
#include "tundel/widgets/boot_screen_look.h"
#include "tundel/widgets/boot_spinner.h"
#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/text.h"

namespace tundel {
namespace {

ui::WidgetRef loadingView(const BootScreenLook& look, BootStage stage) {
  ui::WidgetList children;
  if (look.spinnerSize > 0)
    children.push_back(ui::make<BootSpinner>({.size = double(look.spinnerSize), .color = look.spinnerColor}));
  if (const std::string& message = look.message(stage); !message.empty()) {
    if (!children.empty()) children.push_back(ui::make<ui::SizedBox>({.height = 10}));
    children.push_back(ui::make<ui::Text>({.data = message, .style = {.color = look.textColor, .fontSize = 12}}));
  }
  return ui::make<ui::Column>({
      .mainAxisAlignment = ui::MainAxisAlignment::center,
      .mainAxisSize = ui::MainAxisSize::min,
      .children = std::move(children),
  });
}

}  // namespace

ui::WidgetRef TundelBootScreen::build(ui::BuildContext& context) const {
  const ui::MediaQueryData* media = ui::MediaQuery::maybeOf(context);
  const BootScreenLook look =
      bootScreenLook(props.options, media ? media->platformBrightness : ui::Brightness::light);
  return ui::make<ui::ValueListenableBuilder<BootStatus>>({
      .valueListenable = props.bootStatus,
      .builder = [look](ui::BuildContext&, const BootStatus& status, const ui::WidgetRef&) -> ui::WidgetRef {
        ui::WidgetRef content;
        if (status.message)
          content = ui::make<BootErrorView>({
              .title = status.stage == BootStage::preparing ? kPreparingTitle : kRunningTitle,
              .message = *status.message,
              .look = look,
          });
        else
          content = ui::make<ui::Center>({.child = loadingView(look, status.stage)});
        // A full-window page in the background colour.
        return ui::make<ui::Container>({
            .color = look.background,
            .width = ui::kInfinity,
            .height = ui::kInfinity,
            .child = std::move(content),
        });
      },
  });
}

ui::WidgetRef resolveBootScreen(const TundelExtensionList&, const ValueMap& options, BootStatusNotifier& bootStatus) {
  return ui::make<TundelBootScreen>({.options = options, .bootStatus = &bootStatus});
}

}  // namespace tundel
