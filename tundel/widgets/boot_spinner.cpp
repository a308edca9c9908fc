/*
 * Draws a rotating arc for the boot screen. initState creates an AnimationController on the view's
 * tickers, with a one-second period, and starts it repeating. Each tick calls setState, and build
 * then reads the controller's value to rotate a 270-degree arc painted inside a square of the
 * props size.
 */
#include "tundel/widgets/boot_spinner.h"

#include "ui/animation/animation_controller.h"
#include "ui/framework/view_services.h"
#include "ui/widgets/effects/custom_paint.h"
#include "ui/widgets/layout/sized_box.h"

#include <QPainter>
#include <QPen>

namespace tundel {
namespace {

class BootSpinnerState final : public ui::State<BootSpinner> {
 public:
  void initState() override {
    controller_ = std::make_unique<ui::AnimationController>(
        *ui::ViewServices::of(context()).tickers,
        ui::AnimationController::Options{.duration = std::chrono::seconds(1)});
    // Every tick rebuilds the widget, and each rebuild captures the new turn in the painter.
    controller_->addListener([this] { setState(); });
    controller_->repeat();
  }

  ui::WidgetRef build(ui::BuildContext&) override {
    const double size = widget().props.size;
    const QColor color = widget().props.color.toQColor();
    // The start angle is this value times 360 degrees.
    const double turn = controller_->value();
    return ui::make<ui::SizedBox>({
        .width = size,
        .height = size,
        .child = ui::make<ui::CustomPaint>({
            .painter =
                [color, turn](QPainter& painter, ui::Size area) {
                  constexpr double stroke = 3;
                  QPen pen(color, stroke);
                  pen.setCapStyle(Qt::RoundCap);
                  painter.setPen(pen);
                  painter.setRenderHint(QPainter::Antialiasing);
                  // The box is inset by half the stroke, so the pen stays inside the area. For
                  // example, a size of 40 gives a box from 1.5 to 38.5. A turn of 0.25 gives a
                  // start of -1440 sixteenths, that is 90 degrees clockwise, and the arc spans
                  // 4320 sixteenths.
                  const QRectF box(stroke / 2, stroke / 2, area.width - stroke, area.height - stroke);
                  // Qt counts angles in sixteenths of a degree, anticlockwise.
                  painter.drawArc(box, int(-turn * 360 * 16), 270 * 16);
                },
            .size = ui::Size{size, size},
        }),
    });
  }

 private:
  // The state owns the controller, so it lives as long as the state.
  std::unique_ptr<ui::AnimationController> controller_;
};

}  // namespace

std::unique_ptr<ui::StateBase> BootSpinner::createState() const { return std::make_unique<BootSpinnerState>(); }

}  // namespace tundel
