// Route information pushed by the platform (a deep link, a URL the window was
// opened with) and the dispatcher that offers it to observers, first
// registered first, until one handles it.
#pragma once

#include <string>
#include <vector>

namespace ui {

struct RouteInformation {
  std::string uri;
};

class RouteInformationObserver {
 public:
  virtual ~RouteInformationObserver() = default;
  // Returns whether the push was handled; later observers are not asked then.
  virtual bool didPushRouteInformation(const RouteInformation& routeInformation) = 0;
};

class RouteInformationDispatcher {
 public:
  static RouteInformationDispatcher& instance();

  void addObserver(RouteInformationObserver* observer);
  void removeObserver(RouteInformationObserver* observer);
  // Offers the route to the observers; false when none handled it.
  bool pushRouteInformation(const RouteInformation& routeInformation);

 private:
  std::vector<RouteInformationObserver*> observers_;
};

}  // namespace ui
