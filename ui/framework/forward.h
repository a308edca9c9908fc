// The framework classes other headers name only by pointer or reference.
// Include this instead of their headers where a declaration is enough.
#pragma once

namespace ui {

class BuildContext;
class BuildOwner;
class Element;
class InheritedElement;
class InheritedWidget;
class Notification;
class RenderObjectElement;
class RootElement;
class StateBase;
class StatefulElement;
class Widget;
struct ViewServicesData;

}  // namespace ui
