// The platform classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class RouteInformationDispatcher;
class RouteInformationObserver;
struct DownloadResult;
struct RouteInformation;

}  // namespace ui
