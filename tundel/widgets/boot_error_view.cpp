/*
 * Builds the boot error panel, a centred container of bounded width. It holds a header row (icon,
 * title and a copy button) above the message as selectable text in a scroll view. The state keeps
 * no fields of its own: every value comes from the widget's props, and the colours and text styles
 * come from props.look. Pressing the copy button runs copy(), which sends the message to the props
 * callback or the system clipboard. copy() then shows a snack bar if a ScaffoldMessenger is found
 * from this state's context.
 */
#include "tundel/widgets/boot_error_view.h"

#include "ui/material/buttons/text_button.h"
#include "ui/material/components/scaffold_messenger.h"
#include "ui/material/components/snack_bar.h"
#include "ui/material/icon/icon.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scrolling/single_child_scroll_view.h"
#include "ui/widgets/text/selectable_text.h"
#include "ui/widgets/text/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tundel {
namespace {

// The icon is looked up by its name in the "Material Icons" font. The copy button's icon is given
// no colour, so it is left to Icon's own handling.
ui::WidgetRef materialIcon(const char* name, double size, std::optional<ui::Color> color = {}) {
  return ui::make<ui::material::Icon>({.icon = ui::IconData{"Material Icons", name}, .size = size, .color = color});
}

class BootErrorViewState final : public ui::State<BootErrorView> {
 public:
  ui::WidgetRef build(ui::BuildContext&) override {
    const auto& props = widget().props;
    const ui::material::TextTheme& text = props.look.theme->textTheme;
    const ui::Color onContainer = props.look.onErrorContainer;
    // spaceBetween pushes the copy button to the far end. The inner row is sized to its minimum,
    // so the icon, the 8-wide gap and the title stay together.
    auto header = ui::make<ui::Row>({
        .mainAxisAlignment = ui::MainAxisAlignment::spaceBetween,
        .children = {
            ui::make<ui::Row>({
                .mainAxisSize = ui::MainAxisSize::min,
                .children = {
                    materialIcon("error_outline", 24, onContainer),
                    ui::make<ui::SizedBox>({.width = 8}),
                    ui::make<ui::Text>({.data = props.title, .style = text.titleSmall.merge({.color = onContainer})}),
                },
            }),
            ui::make<ui::material::TextButton>({
                .onPressed = [this] { copy(); },
                .icon = materialIcon("content_copy", 16),
                .child = ui::make<ui::Text>({.data = BootErrorView::kCopyLabel}),
            }),
        },
    });
    // The 600 maximum width stops the panel stretching on wide windows, and the margin of 20 keeps
    // it clear of the screen edges. The column's minimum size lets the panel shrink to a short
    // message.
    auto panel = ui::make<ui::Container>({
        .padding = ui::EdgeInsets::all(12),
        .decoration = ui::BoxDecoration{.color = props.look.errorContainer,
                                        .borderRadius = ui::BorderRadius::circular(8)},
        .constraints = ui::BoxConstraints{.maxWidth = 600},
        .margin = ui::EdgeInsets::all(20),
        .child = ui::make<ui::Column>({
            .mainAxisSize = ui::MainAxisSize::min,
            .crossAxisAlignment = ui::CrossAxisAlignment::start,
            .children = {
                header,
                ui::make<ui::SizedBox>({.height = 8}),
                // A long console log scrolls within the remaining height.
                ui::make<ui::Flexible>({
                    .child = ui::make<ui::SingleChildScrollView>({
                        .child = ui::make<ui::SelectableText>(
                            {.data = props.message, .style = text.bodySmall.merge({.color = onContainer})}),
                    }),
                }),
            },
        }),
    });
    return ui::make<ui::Center>({.child = panel});
  }

 private:
  // The text is copied before the notice is shown, so the snack bar only ever follows a copy. A
  // non-empty props callback replaces the system clipboard entirely.
  void copy() {
    const auto& props = widget().props;
    if (props.copyToClipboard) props.copyToClipboard(props.message);
    else QGuiApplication::clipboard()->setText(QString::fromStdString(props.message));
    // maybeOf may give null when no messenger is found from this context. The copy still happens;
    // only the notice is skipped.
    if (auto* messenger = ui::material::ScaffoldMessenger::maybeOf(context())) {
      messenger->showSnackBar(ui::make<ui::material::SnackBar>({
          .content = ui::make<ui::Text>({.data = BootErrorView::kCopiedNotice}),
          .duration = BootErrorView::kNoticeTime,
      }));
    }
  }
};

}  // namespace

std::unique_ptr<ui::StateBase> BootErrorView::createState() const { return std::make_unique<BootErrorViewState>(); }

}  // namespace tundel
