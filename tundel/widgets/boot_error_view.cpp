#include "tundel/widgets/boot_error_view.h"

#include "ui/framework/view_services.h"
#include "ui/input/timer_queue.h"
#include "ui/widgets/input/gesture_detector.h"
#include "ui/widgets/layout/align.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/flexible.h"
#include "ui/widgets/layout/positioned.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/stack.h"
#include "ui/widgets/text/selectable_text.h"
#include "ui/widgets/text/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tundel {
namespace {

constexpr double kBodySmall = 12;
constexpr double kTitleSmall = 14;
constexpr auto kNoticeTime = std::chrono::seconds(4);

class BootErrorViewState final : public ui::State<BootErrorView> {
 public:
  void initState() override { timers_ = ui::ViewServices::of(context()).timers; }
  void dispose() override {
    if (noticeTimer_) timers_->cancel(noticeTimer_);
  }

  ui::WidgetRef build(ui::BuildContext&) override {
    const auto& props = widget().props;
    const ui::Color onContainer = props.look.onErrorContainer;
    auto header = ui::make<ui::Row>({
        .mainAxisAlignment = ui::MainAxisAlignment::spaceBetween,
        .children = {
            ui::make<ui::Row>({
                .mainAxisSize = ui::MainAxisSize::min,
                .children = {
                    // Stands in for the error-outline icon.
                    ui::make<ui::Text>({.data = "\u24D8", .style = {.color = onContainer, .fontSize = 24}}),
                    ui::make<ui::SizedBox>({.width = 8}),
                    ui::make<ui::Text>({.data = props.title,
                                        .style = {.color = onContainer, .fontSize = kTitleSmall, .fontWeight = 500}}),
                },
            }),
            ui::make<ui::GestureDetector>({
                .onTap = [this] { copy(); },
                .child = ui::make<ui::Text>(
                    {.data = "\u2398 Copy", .style = {.color = onContainer, .fontSize = kTitleSmall}}),
            }),
        },
    });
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
                // Takes the remaining height; scrolls once the toolkit has a
                // scroll view, is clipped until then.
                ui::make<ui::Flexible>({
                    .child = ui::make<ui::SelectableText>(
                        {.data = props.message, .style = {.color = onContainer, .fontSize = kBodySmall}}),
                }),
            },
        }),
    });
    ui::WidgetList layers{ui::make<ui::Center>({.child = panel})};
    if (noticeTimer_) {
      layers.push_back(ui::make<ui::Positioned>({
          .left = 0,
          .right = 0,
          .bottom = 16,
          .child = ui::make<ui::Center>({.child = ui::make<ui::Container>({
                                             .padding = ui::EdgeInsets::symmetric(16, 8),
                                             .color = ui::Color(0xFF313033),
                                             .child = ui::make<ui::Text>({
                                                 .data = BootErrorView::kCopiedNotice,
                                                 .style = {.color = ui::Color(0xFFF4EFF4), .fontSize = kBodySmall},
                                             }),
                                         })}),
      }));
    }
    return ui::make<ui::Stack>({.fit = ui::StackFit::expand, .children = std::move(layers)});
  }

 private:
  void copy() {
    const auto& props = widget().props;
    if (props.copyToClipboard) props.copyToClipboard(props.message);
    else QGuiApplication::clipboard()->setText(QString::fromStdString(props.message));
    if (noticeTimer_) timers_->cancel(noticeTimer_);
    setState([&] {
      noticeTimer_ = timers_->start(kNoticeTime, [this] { setState([&] { noticeTimer_ = 0; }); });
    });
  }

  ui::TimerQueue* timers_ = nullptr;
  int noticeTimer_ = 0;
};

}  // namespace

std::unique_ptr<ui::StateBase> BootErrorView::createState() const { return std::make_unique<BootErrorViewState>(); }

}  // namespace tundel
