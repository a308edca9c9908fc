#include "ui/input/pointer_event.h"

namespace ui {

std::string_view pointerDeviceKindName(PointerDeviceKind kind) {
  switch (kind) {
    case PointerDeviceKind::touch: return "touch";
    case PointerDeviceKind::mouse: return "mouse";
    case PointerDeviceKind::stylus: return "stylus";
    case PointerDeviceKind::invertedStylus: return "invertedStylus";
    case PointerDeviceKind::trackpad: return "trackpad";
    case PointerDeviceKind::unknown: return "unknown";
  }
  return "unknown";
}

PointerEvent PointerEvent::transformed(const Matrix4& globalToLocal) const {
  PointerEvent e = *this;
  e.transform = globalToLocal;
  e.localPosition = globalToLocal.mapPoint(position);
  // A delta maps as the difference of two mapped points, so translation drops out.
  e.localDelta = globalToLocal.mapPoint(position) - globalToLocal.mapPoint(position - delta);
  return e;
}

}  // namespace ui
