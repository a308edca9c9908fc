// RouteParser: route information to the page's route string (the whole URI
// as text) and back, for the page's router. normalizeRouteInformation keeps
// only what the backend sees of a route: path ("/" when empty), query and
// fragment.
#pragma once

#include "ui/widgets/navigation/router.h"

#include <string>

namespace tundel {

// "scheme://host/a/b?q=1#f" -> "/a/b?q=1#f"; "" -> "/".
ui::RouteInformation normalizeRouteInformation(const ui::RouteInformation& info);

class RouteParser final : public ui::RouteInformationParser {
 public:
  // A std::string configuration.
  std::any parseRouteInformation(const ui::RouteInformation& info) override;
  std::optional<ui::RouteInformation> restoreRouteInformation(const std::any& configuration) override;
};

}  // namespace tundel
