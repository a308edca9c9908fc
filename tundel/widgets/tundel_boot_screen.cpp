/*
 * Builds the boot screen. The look comes from the options and the platform brightness. A
 * ValueListenableBuilder over the boot status chooses, for each status, either the error view or a
 * centred loading column. All of it sits in the look's theme, under its own ScaffoldMessenger and
 * a Scaffold in the look's background colour. resolveBootScreen ignores the extension list and
 * returns this screen.
 */
#include "tundel/widgets/tundel_boot_screen.h"

#include "tundel/widgets/boot_error_view.h"
#include "tundel/widgets/boot_screen_look.h"
#include "ui/material/components/circular_progress_indicator.h"
#include "ui/material/components/scaffold.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/text.h"

namespace tundel {
namespace {

ui::WidgetRef loadingView(const BootScreenLook& look, BootStage stage) {
  // The column can hold a spinner, a message or both; with a spinner size of zero or less and an
  // empty message, it is empty.
  ui::WidgetList children;
  if (look.spinnerSize > 0) {
    // The spinner is a square with spinnerSize on each side and a fixed stroke width of 3.
    const double side = double(look.spinnerSize);
    children.push_back(ui::make<ui::SizedBox>({
        .width = side,
        .height = side,
        .child = ui::make<ui::material::CircularProgressIndicator>(
            {.style = {.color = look.spinnerColor, .strokeWidth = 3}}),
    }));
  }
  if (const std::string& message = look.message(stage); !message.empty()) {
    // The 10-pixel gap is added only when a spinner comes before the message.
    if (!children.empty()) children.push_back(ui::make<ui::SizedBox>({.height = 10}));
    // The style is the theme's bodySmall with only its colour replaced by the look's text colour.
    children.push_back(ui::make<ui::Text>(
        {.data = message, .style = look.theme->textTheme.bodySmall.merge({.color = look.textColor})}));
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
  // When no MediaQuery is above, light brightness is used, so the look still resolves.
  const BootScreenLook look =
      bootScreenLook(props.options, media ? media->platformBrightness : ui::Brightness::light);
  auto content = ui::make<ui::ValueListenableBuilder<BootStatus>>({
      .valueListenable = props.bootStatus,
      .builder = [look](ui::BuildContext&, const BootStatus& status, const ui::WidgetRef&) -> ui::WidgetRef {
        // A message marks failure: the preparing stage gives kPreparingTitle, and any other stage
        // gives kRunningTitle.
        if (status.message)
          return ui::make<BootErrorView>({
              .title = status.stage == BootStage::preparing ? kPreparingTitle : kRunningTitle,
              .message = *status.message,
              .look = look,
          });
        // With no message, the stage picks the loading text through look.message.
        return ui::make<ui::Center>({.child = loadingView(look, status.stage)});
      },
  });
  // A full-window page in the background colour, with a messenger of its
  // own for the error view's notice.
  return ui::make<ui::material::Theme>({
      .data = look.theme,
      .child = ui::make<ui::material::ScaffoldMessenger>({
          .child = ui::make<ui::material::Scaffold>({.body = std::move(content), .backgroundColor = look.background}),
      }),
  });
}

// The options are copied into the props, but the boot status is stored by address, so the notifier
// must outlive the screen.
ui::WidgetRef resolveBootScreen(const TundelExtensionList&, const ValueMap& options, BootStatusNotifier& bootStatus) {
  return ui::make<TundelBootScreen>({.options = options, .bootStatus = &bootStatus});
}

}  // namespace tundel
