// The Qt cursor shown for each system mouse cursor. Qt has shapes for most;
// the few it lacks (zoom, cell, context menu, vertical text, disappearing)
// are drawn once as small bitmaps. Needs a QGuiApplication for those.
#pragma once

#include "ui/input/mouse_cursor.h"

#include <QCursor>

namespace ui {

// The nearest built-in Qt shape (the drawn ones report their fallback shape).
Qt::CursorShape qtCursorShape(SystemMouseCursor cursor);
// The cursor to set on a window.
QCursor toQCursor(SystemMouseCursor cursor);

}  // namespace ui
