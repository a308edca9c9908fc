/*
 * Maps each SystemMouseCursor to a Qt cursor. Shapes with a close built-in Qt cursor use it, and a
 * few shapes are painted into 32×32 pixmaps with their own hot spots. toQCursor decides which path
 * to take through isDrawn. It paints a drawn shape only the first time it is asked for, then keeps
 * it in a process-wide cache. isDrawn and the cases in drawnCursor must list the same shapes; a
 * shape in isDrawn with no drawing case gets an empty transparent pixmap.
 */
#include "ui/input/qt_cursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <map>

namespace ui {

Qt::CursorShape qtCursorShape(SystemMouseCursor cursor) {
  using S = SystemMouseCursor;
  // Every enumerator has a case. A shape with a painted version (zoom, cell, vertical text,
  // context menu, disappearing) maps here to the nearest built-in shape as its fallback.
  switch (cursor) {
    case S::none: return Qt::BlankCursor;
    case S::basic: return Qt::ArrowCursor;
    case S::click: return Qt::PointingHandCursor;
    case S::forbidden: return Qt::ForbiddenCursor;
    case S::wait: return Qt::WaitCursor;
    case S::progress: return Qt::BusyCursor;
    case S::contextMenu: return Qt::ArrowCursor;
    case S::help: return Qt::WhatsThisCursor;
    case S::text: return Qt::IBeamCursor;
    case S::verticalText: return Qt::IBeamCursor;
    case S::cell: return Qt::CrossCursor;
    case S::precise: return Qt::CrossCursor;
    case S::move: return Qt::SizeAllCursor;
    case S::grab: return Qt::OpenHandCursor;
    case S::grabbing: return Qt::ClosedHandCursor;
    case S::noDrop: return Qt::ForbiddenCursor;
    case S::alias: return Qt::DragLinkCursor;
    case S::copy: return Qt::DragCopyCursor;
    case S::disappearing: return Qt::ArrowCursor;
    case S::allScroll: return Qt::SizeAllCursor;
    case S::resizeLeftRight: return Qt::SizeHorCursor;
    case S::resizeUpDown: return Qt::SizeVerCursor;
    case S::resizeUpLeftDownRight: return Qt::SizeFDiagCursor;
    case S::resizeUpRightDownLeft: return Qt::SizeBDiagCursor;
    case S::resizeUp: return Qt::SizeVerCursor;
    case S::resizeDown: return Qt::SizeVerCursor;
    case S::resizeLeft: return Qt::SizeHorCursor;
    case S::resizeRight: return Qt::SizeHorCursor;
    case S::resizeUpLeft: return Qt::SizeFDiagCursor;
    case S::resizeUpRight: return Qt::SizeBDiagCursor;
    case S::resizeDownLeft: return Qt::SizeBDiagCursor;
    case S::resizeDownRight: return Qt::SizeFDiagCursor;
    case S::resizeColumn: return Qt::SplitHCursor;
    case S::resizeRow: return Qt::SplitVCursor;
    case S::zoomIn: return Qt::CrossCursor;
    case S::zoomOut: return Qt::CrossCursor;
  }
  // Reached only for a value outside the enumeration, since every named value returns above.
  return Qt::ArrowCursor;
}

namespace {

// Black strokes with a white halo, so the cursor reads on any background.
void strokeOutlined(QPainter& p, const QPainterPath& path, double width) {
  // The white pen is 2 wider and is drawn first, so the black stroke on top leaves a 1-pixel white
  // rim on each side. For width 2, that is a 4-pixel white line under a 2-pixel black one.
  p.strokePath(path, QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.strokePath(path, QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath arrowPath() {
  QPainterPath arrow;
  // The tip sits at (2, 2), matching the default hot spot in drawnCursor, so clicks land at the
  // arrow's point.
  arrow.moveTo(2, 2);
  arrow.lineTo(2, 17);
  arrow.lineTo(6, 13);
  arrow.lineTo(9, 19);
  arrow.lineTo(11, 18);
  arrow.lineTo(8, 12);
  arrow.lineTo(13, 12);
  arrow.closeSubpath();
  return arrow;
}

void drawArrow(QPainter& p) {
  const QPainterPath arrow = arrowPath();
  p.fillPath(arrow, Qt::black);
  // A 1-pixel white outline around the black fill keeps the arrow visible on dark backgrounds.
  p.strokePath(arrow, QPen(Qt::white, 1));
}

QCursor drawnCursor(SystemMouseCursor cursor) {
  // Starts fully transparent, so only the painted strokes show.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Default hot spot (2, 2) is the arrow tip. This applies to the context-menu and disappearing
  // shapes, which draw the arrow first.
  int hotX = 2, hotY = 2;
  switch (cursor) {
    case SystemMouseCursor::zoomIn:
    case SystemMouseCursor::zoomOut: {
      QPainterPath lens;
      // The lens circle has its centre at (12, 12) and radius 8. The handle runs diagonally out
      // from the rim at (18, 18), and the minus bar spans 8 to 16 across the centre. zoomIn adds a
      // vertical bar to make a plus.
      lens.addEllipse(QPointF(12, 12), 8, 8);
      lens.moveTo(18, 18);
      lens.lineTo(27, 27);
      lens.moveTo(8, 12);
      lens.lineTo(16, 12);
      if (cursor == SystemMouseCursor::zoomIn) {
        lens.moveTo(12, 8);
        lens.lineTo(12, 16);
      }
      strokeOutlined(p, lens, 2);
      // The hot spot is the lens centre, not the handle.
      hotX = hotY = 12;
      break;
    }
    case SystemMouseCursor::cell: {
      QPainterPath plus;
      // Two 6-pixel-wide bars crossing at the centre, each spanning 13 to 19, so the cross's
      // middle is 16.
      plus.addRect(13, 5, 6, 22);
      plus.addRect(5, 13, 22, 6);
      plus.setFillRule(Qt::WindingFill);
      // simplified() merges the overlapping rectangles into one outline, so the stroke follows the
      // plus's edge and draws no lines through the centre square.
      p.fillPath(plus.simplified(), Qt::white);
      p.strokePath(plus.simplified(), QPen(Qt::black, 1.5));
      hotX = hotY = 16;
      break;
    }
    case SystemMouseCursor::verticalText: {
      QPainterPath beam;
      // A horizontal beam from 8 to 24 at y 16, with short vertical serifs at both ends: the
      // I-beam turned on its side.
      beam.moveTo(8, 16);
      beam.lineTo(24, 16);
      beam.moveTo(8, 12);
      beam.lineTo(8, 20);
      beam.moveTo(24, 12);
      beam.lineTo(24, 20);
      strokeOutlined(p, beam, 1.5);
      hotX = hotY = 16;
      break;
    }
    case SystemMouseCursor::contextMenu: {
      drawArrow(p);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      // Half-pixel coordinates put the 1-pixel pen on pixel centres, so antialiased edges stay
      // sharp. The box covers 15.5 to 27.5 across and 12.5 to 25.5 down, beside the arrow.
      p.drawRect(QRectF(15.5, 12.5, 12, 13));
      // Three menu rows at y 16.5, 19.5 and 22.5 inside the box.
      for (int y : {16, 19, 22}) p.drawLine(QPointF(17.5, y + 0.5), QPointF(25.5, y + 0.5));
      break;
    }
    case SystemMouseCursor::disappearing: {
      drawArrow(p);
      QPainterPath puff;
      puff.moveTo(17, 17);
      puff.lineTo(25, 25);
      puff.moveTo(25, 17);
      puff.lineTo(17, 25);
      strokeOutlined(p, puff, 2);
      break;
    }
    default: break;
  }
  // Ends painting before the pixmap is copied into the cursor.
  p.end();
  return QCursor(pixmap, hotX, hotY);
}

// Must stay in step with the cases in drawnCursor.
bool isDrawn(SystemMouseCursor c) {
  using S = SystemMouseCursor;
  return c == S::zoomIn || c == S::zoomOut || c == S::cell || c == S::verticalText || c == S::contextMenu ||
         c == S::disappearing;
}

}  // namespace

QCursor toQCursor(SystemMouseCursor cursor) {
  // Built-in shapes are created fresh each call; only drawn ones go through the cache.
  if (!isDrawn(cursor)) return QCursor(qtCursorShape(cursor));
  // Function-local static, filled lazily, with no locking.
  static std::map<SystemMouseCursor, QCursor> cache;  // UI thread only
  auto it = cache.find(cursor);
  // Paints on the first request only; later calls return the stored cursor.
  if (it == cache.end()) it = cache.emplace(cursor, drawnCursor(cursor)).first;
  return it->second;
}

}  // namespace ui
