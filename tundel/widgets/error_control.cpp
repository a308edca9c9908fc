/*
 * Builds the red error box as a padded, rounded container that holds a column of one or two
 * selectable texts. It also wraps control builds so that any exception becomes such a box and does
 * not propagate.
 */
#include "tundel/widgets/error_control.h"

#include "tundel/models/control.h"
#include "ui/foundation/debug_print.h"
#include "ui/foundation/exception_message.h"
#include "ui/widgets/layout/container.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/text/selectable_text.h"

namespace tundel {
namespace {

constexpr ui::Color kErrorRed(0xFFF44336);
constexpr ui::Color kWhite(0xFFFFFFFF);
constexpr ui::Color kFadedWhite(0xB3FFFFFF);  // white at 70 %

}  // namespace

ui::WidgetRef ErrorControl::build(ui::BuildContext&) const {
  // Each build of the box logs its message.
  ui::debugPrint([&] { return "ErrorControl build: " + props.message; });
  ui::WidgetList lines{ui::make<ui::SelectableText>({
      .data = props.message,
      .style = {.color = kWhite, .fontSize = 12.0},
  })};
  // When there are details, they go below the message after a 5-pixel gap, in smaller and fainter
  // text.
  if (props.details) {
    lines.push_back(ui::make<ui::SizedBox>({.height = 5.0}));
    lines.push_back(ui::make<ui::SelectableText>({
        .data = *props.details,
        .style = {.color = kFadedWhite, .fontSize = 11.0},
    }));
  }
  // Because the column's main axis size is min, the box is only as tall as its texts.
  return ui::make<ui::Container>({
      .padding = ui::EdgeInsets::all(5),
      .decoration = ui::BoxDecoration{.color = kErrorRed, .borderRadius = ui::BorderRadius::circular(3)},
      .child = ui::make<ui::Column>({
          .mainAxisSize = ui::MainAxisSize::min,
          .crossAxisAlignment = ui::CrossAxisAlignment::start,
          .children = std::move(lines),
      }),
  });
}

ui::WidgetRef errorControl(std::string message, std::optional<std::string> details) {
  return ui::make<ErrorControl>({.message = std::move(message), .details = std::move(details)});
}

ui::WidgetRef buildOrErrorBox(const Control& control, const std::function<ui::WidgetRef()>& build) {
  try {
    return build();
  } catch (...) {
    return errorControl("Error displaying " + control.type(), ui::currentExceptionMessage());
  }
}

}  // namespace tundel
