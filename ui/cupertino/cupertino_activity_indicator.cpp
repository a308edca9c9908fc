/*
 * A controller repeating over kPeriod calls setState on every frame. Each build snapshots its
 * value into a painter that draws up to eight rounded ticks around the centre. The tick at the
 * controller's position is drawn with the first alpha, and each tick behind it uses the next
 * entry.
 */
#include "ui/cupertino/cupertino_activity_indicator.h"

#include "ui/animation/animation_controller.h"
#include "ui/cupertino/cupertino_theme.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/effects/custom_paint.h"
#include "ui/widgets/layout/sized_box.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::cupertino {
namespace {

constexpr int kTickCount = 8;
// The alpha of each tick behind the brightest.
constexpr int kAlphas[kTickCount] = {147, 131, 114, 97, 81, 64, 47, 47};

class ActivityIndicatorState final : public State<CupertinoActivityIndicator> {
 public:
  void initState() override {
    controller_ = std::make_unique<AnimationController>(*ViewServices::of(context()).tickers,
                                                        AnimationController::Options{
                                                            .duration = CupertinoActivityIndicator::kPeriod});
    // Every frame of the controller rebuilds, which repaints with the new position.
    controller_->addListener([this] { setState(); });
    // With animating false the controller stays at 0, so the indicator is drawn still.
    if (widget().props.animating) controller_->repeat();
  }
  void didUpdateWidget(const CupertinoActivityIndicator& old) override {
    // Only a change of animating restarts or stops the spin; other prop changes just rebuild.
    if (old.props.animating == widget().props.animating) return;
    if (widget().props.animating) controller_->repeat();
    else controller_->stop();
  }
  // The controller and its listener, which captures this, are dropped together with the state.
  void dispose() override { controller_.reset(); }

  WidgetRef build(BuildContext& context) override {
    const auto& p = widget().props;
    const bool dark = CupertinoTheme::of(context).brightness == Brightness::dark;
    const Color base = p.color.value_or(dark ? Color(0xFFEBEBF5) : Color(0xFF3C3C44));
    const double radius = p.radius;
    const double position = controller_->value();
    const double progress = std::clamp(p.progress, 0.0, 1.0);
    return make<SizedBox>({
        .width = radius * 2,
        .height = radius * 2,
        .child = make<CustomPaint>(
            {.painter =
                 [base, radius, position, progress](QPainter& painter, Size size) {
                   painter.setRenderHint(QPainter::Antialiasing);
                   painter.translate(size.width / 2, size.height / 2);
                   // The modulo keeps a position of exactly 1 inside the range. For example,
                   // position 0.3 gives tick 2 as the brightest.
                   const int active = int(position * kTickCount) % kTickCount;
                   // For example, progress 0.3 shows ceil(2.4) = 3 ticks.
                   const int shown = int(std::ceil(progress * kTickCount));
                   const double width = radius / 5, length = radius / 2;
                   for (int i = 0; i < shown; ++i) {
                     // Tick i sits i eighths of a turn clockwise from the top.
                     const int behind = (active - i + kTickCount) % kTickCount;
                     // Save and restore keep each rotation from adding to the next tick's.
                     painter.save();
                     painter.rotate(360.0 * i / kTickCount);
                     painter.setPen(Qt::NoPen);
                     // While the ticks are only partly revealed, they share one alpha and show no
                     // moving highlight.
                     painter.setBrush(base.withAlpha(progress < 1 ? kAlphas[0] : kAlphas[behind]).toQColor());
                     // Each tick spans from the rim halfway in. With radius 10, it is 2 wide and 5
                     // long.
                     painter.drawRoundedRect(QRectF(-width / 2, -radius, width, length), width / 2, width / 2);
                     painter.restore();
                   }
                 }}),
    });
  }

 private:
  std::unique_ptr<AnimationController> controller_;
};

}  // namespace

std::unique_ptr<StateBase> CupertinoActivityIndicator::createState() const {
  return std::make_unique<ActivityIndicatorState>();
}

}  // namespace ui::cupertino
