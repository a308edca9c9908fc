/*
 * Lays out the "ResponsiveRow" control's children as cells sized from a column grid. buildControl
 * wraps a LayoutBuilder that needs a bounded width and passes the row's width and the session's
 * page width to buildCells. buildCells resolves the columns, the spacing and each child's span
 * against the breakpoints, then builds a Flex when the spans fit one line and a Wrap otherwise. A
 * ListenableBuilder on the backend rebuilds on session notifications, and the result gets
 * scrolling and layout properties.
 */
#include "tundel/controls/responsive_row_control.h"

#include "tundel/backend/tundel_backend.h"
#include "tundel/controls/flex_layout.h"
#include "tundel/controls/layout_control.h"
#include "tundel/controls/scrollable_control.h"
#include "tundel/utils/layout_enums.h"
#include "tundel/utils/numbers.h"
#include "tundel/utils/responsive_number.h"
#include "tundel/widgets/control_widget.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/builders/listenable_builder.h"
#include "ui/widgets/layout/flex.h"
#include "ui/widgets/layout/intrinsic_height.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/layout/wrap.h"

namespace tundel {

namespace {

// Steps 5 to 7 for a row `width` wide on a page `pageWidth` wide.
ui::WidgetRef buildCells(const ControlRef& control, double width, double pageWidth) {
  const Control& c = *control;
  const Breakpoints breakpoints = getBreakpoints(c);
  // Each number may vary with the page width; it is read from `owner` but resolved with the row's
  // breakpoints.
  const auto resolve = [&](std::string_view name, const Control& owner, double defaultValue) {
    return resolveResponsiveNumber(getResponsiveNumber(owner, name, defaultValue), breakpoints, pageWidth);
  };
  const double spacing = resolve("spacing", c, 10);
  const double columns = resolve("columns", c, 12);

  ui::WidgetList cells;
  double spans = 0;
  for (const ControlRef& child : c.children("controls")) {
    const double span = resolve("col", *child, 12);
    // A span of zero or less leaves the child out and adds nothing to the total.
    if (span <= 0) continue;
    spans += span;
    cells.push_back(ui::make<ui::SizedBox>({
        .width = responsiveCellWidth(width, columns, spacing, span),
        .child = ui::make<ControlWidget>({.control = child}),
        .key = ui::ValueKey(child->id()),
    }));
  }

  // A tenth below the spacing the widths were computed with, so that rounding
  // never pushes the last cell of a full line onto the next.
  const double gap = spacing - 0.1;
  const ui::CrossAxisAlignment cross =
      getCrossAxisAlignment(c, "vertical_alignment", ui::CrossAxisAlignment::start).value_or(ui::CrossAxisAlignment::start);
  // E.g. with 12 columns, spans 6, 6 and 4 total 16, so the cells wrap; spans 6 and 6 stay on one
  // Flex line.
  if (spans > columns) {
    return ui::make<ui::Wrap>({
        .direction = ui::Axis::horizontal,
        .alignment = getWrapAlignment(c, "alignment"),
        .spacing = gap,
        .runAlignment = ui::WrapAlignment::start,
        .runSpacing = resolve("run_spacing", c, 10),
        .crossAxisAlignment = wrapCross(cross),
        .children = std::move(cells),
    });
  }
  ui::WidgetRef row = ui::make<ui::Flex>({
      .direction = ui::Axis::horizontal,
      .mainAxisAlignment =
          getMainAxisAlignment(c, "alignment", ui::MainAxisAlignment::start).value_or(ui::MainAxisAlignment::start),
      .mainAxisSize = ui::MainAxisSize::max,
      .crossAxisAlignment = cross,
      .spacing = gap,
      .children = std::move(cells),
  });
  // Only when scrolling with stretch: the scroll leaves the row's height unbounded, and
  // IntrinsicHeight gives the stretch the tallest cell's height.
  if (!rawProperty(c, "scroll").isNull() && cross == ui::CrossAxisAlignment::stretch)
    row = ui::make<ui::IntrinsicHeight>({.child = std::move(row)});
  return row;
}

}  // namespace

ui::WidgetRef ResponsiveRowControl::buildControl(ui::BuildContext& context) const {
  ui::debugPrint([&] { return "ResponsiveRowControl build: " + std::to_string(control()->id()); });
  TundelBackend* backend = TundelBackend::of(context);
  const ControlRef self = control();
  // The page width is read at layout time, so a resize that reaches the row's
  // constraints uses the new one.
  ui::WidgetRef grid = ui::make<ui::LayoutBuilder>({
      .builder = [self, backend](ui::BuildContext&, const ui::BoxConstraints& constraints) -> ui::WidgetRef {
        // E.g. inside a horizontal scroll, which leaves the width unbounded.
        if (!constraints.hasBoundedWidth())
          return errorControl("Error displaying ResponsiveRow: width is unbounded.",
                              "Set a fixed width, a non-zero expand, or place it inside a control with bounded "
                              "width.");
        // Exceptions thrown while building the cells are shown as an error control in the row's
        // place instead of leaving layout.
        try {
          // Without a backend the numbers resolve as for a page 0 wide.
          return buildCells(self, constraints.maxWidth, backend ? backend->pageSize().width : 0);
        } catch (const std::exception& e) {
          return errorControl("Error displaying ResponsiveRow", e.what());
        }
      },
  });
  // The session notifies when the page changes (its size among others).
  if (backend)
    grid = ui::make<ui::ListenableBuilder>({
        .listenable = backend,
        .builder = [](ui::BuildContext&, const ui::WidgetRef& child) { return child; },
        .child = std::move(grid),
    });
  // Scrolling, when set, is vertical and wraps the grid, so the LayoutBuilder still sees the width
  // from outside.
  return ui::make<LayoutControl>({.control = self, .child = withScroll(self, ui::Axis::vertical, std::move(grid))});
}

}  // namespace tundel
