// Ready-made ways for control widgets to follow session values: the builder
// runs again only when the selected value changes — the page platform, or
// the page size with the size breakpoints.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/framework/widget.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace tundel {

struct PageSizeViewModel {
  std::array<std::pair<const char*, int>, 6> sizeBreakpoints;
  ui::Size pageSize;
  bool operator==(const PageSizeViewModel& other) const {
    return sizeBreakpoints == other.sizeBreakpoints && pageSize == other.pageSize;
  }
};

// `builder(context, platform)`, rebuilt when the session's platform changes.
ui::WidgetRef withPagePlatform(std::function<ui::WidgetRef(ui::BuildContext&, const std::string&)> builder);
// `builder(context, model)`, rebuilt when the page size or breakpoints change.
ui::WidgetRef withPageSize(std::function<ui::WidgetRef(ui::BuildContext&, const PageSizeViewModel&)> builder);

}  // namespace tundel
