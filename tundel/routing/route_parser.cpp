/*
 * Reduces a URI to the path, query and fragment the backend sees. The parser then carries that
 * string unchanged as the router's configuration, in both directions.
 */
#include "tundel/routing/route_parser.h"

#include <QUrl>

namespace tundel {

ui::RouteInformation normalizeRouteInformation(const ui::RouteInformation& info) {
  const QUrl url(QString::fromStdString(info.uri));
  // Encoded forms: the backend gets the route as the platform wrote it.
  std::string route = url.path(QUrl::FullyEncoded).toStdString();
  if (route.empty()) route = "/";
  if (url.hasQuery()) route += "?" + url.query(QUrl::FullyEncoded).toStdString();
  if (url.hasFragment()) route += "#" + url.fragment(QUrl::FullyEncoded).toStdString();
  return {.uri = route};
}

std::any RouteParser::parseRouteInformation(const ui::RouteInformation& info) { return info.uri; }

std::optional<ui::RouteInformation> RouteParser::restoreRouteInformation(const std::any& configuration) {
  // A configuration that is not a std::string gives no route information.
  const auto* route = std::any_cast<std::string>(&configuration);
  if (!route) return std::nullopt;
  return ui::RouteInformation{.uri = *route};
}

}  // namespace tundel
