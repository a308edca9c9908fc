// System cursor names and their Qt cursors.
#include "ui/input/mouse_cursor.h"
#include "ui/input/qt_cursor.h"

#include <QPixmap>

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(MouseCursor, NamesRoundTripIgnoringCase) {
  std::set<std::string> names;
  // Every enum value from 0 to kSystemMouseCursorCount - 1 needs a non-empty name that maps back
  // to the same value.
  for (int i = 0; i < kSystemMouseCursorCount; ++i) {
    const auto cursor = SystemMouseCursor(i);
    const std::string name(systemMouseCursorName(cursor));
    ASSERT_FALSE(name.empty()) << i;
    names.insert(name);
    EXPECT_EQ(systemMouseCursorByName(name), cursor) << name;
  }
  EXPECT_EQ(names.size(), 36u);  // every name distinct
  // Lookup ignores case, so "Click" and the all-caps resize name resolve; "pointer" is not one of
  // the names, and the empty string is refused.
  EXPECT_EQ(systemMouseCursorByName("Click"), SystemMouseCursor::click);
  EXPECT_EQ(systemMouseCursorByName("RESIZEUPLEFTDOWNRIGHT"), SystemMouseCursor::resizeUpLeftDownRight);
  EXPECT_EQ(systemMouseCursorByName("pointer"), std::nullopt);
  EXPECT_EQ(systemMouseCursorByName(""), std::nullopt);
}

TEST(MouseCursor, QtShapes) {
  struct Case {
    SystemMouseCursor cursor;
    Qt::CursorShape shape;
  };
  const Case cases[] = {
      {SystemMouseCursor::none, Qt::BlankCursor},
      {SystemMouseCursor::basic, Qt::ArrowCursor},
      {SystemMouseCursor::click, Qt::PointingHandCursor},
      {SystemMouseCursor::text, Qt::IBeamCursor},
      {SystemMouseCursor::grab, Qt::OpenHandCursor},
      {SystemMouseCursor::grabbing, Qt::ClosedHandCursor},
      {SystemMouseCursor::forbidden, Qt::ForbiddenCursor},
      {SystemMouseCursor::wait, Qt::WaitCursor},
      {SystemMouseCursor::progress, Qt::BusyCursor},
      {SystemMouseCursor::resizeColumn, Qt::SplitHCursor},
      {SystemMouseCursor::resizeUpLeft, Qt::SizeFDiagCursor},
      {SystemMouseCursor::resizeUpRight, Qt::SizeBDiagCursor},
      {SystemMouseCursor::copy, Qt::DragCopyCursor},
      {SystemMouseCursor::alias, Qt::DragLinkCursor},
  };
  for (const auto& c : cases) {
    // Both the shape mapping and the built QCursor must agree for each cursor.
    EXPECT_EQ(qtCursorShape(c.cursor), c.shape) << systemMouseCursorName(c.cursor);
    EXPECT_EQ(toQCursor(c.cursor).shape(), c.shape) << systemMouseCursorName(c.cursor);
  }
}

TEST(MouseCursor, CursorsQtLacksAreDrawn) {
  for (auto c : {SystemMouseCursor::zoomIn, SystemMouseCursor::zoomOut, SystemMouseCursor::cell,
                 SystemMouseCursor::verticalText, SystemMouseCursor::contextMenu, SystemMouseCursor::disappearing}) {
    const QCursor cursor = toQCursor(c);
    // These cursors have no Qt shape, so each becomes a bitmap cursor with a real pixmap.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << systemMouseCursorName(c);
    EXPECT_FALSE(cursor.pixmap().isNull()) << systemMouseCursorName(c);
  }
  // zoomIn and zoomOut must have different pictures, not one shared drawing.
  EXPECT_NE(toQCursor(SystemMouseCursor::zoomIn).pixmap().toImage(),
            toQCursor(SystemMouseCursor::zoomOut).pixmap().toImage());
}

TEST(MouseCursor, DeferAndSystemValues) {
  EXPECT_TRUE(MouseCursor().isDefer());
  EXPECT_EQ(MouseCursor(SystemMouseCursor::click).kind(), MouseCursor::Kind::system);
  EXPECT_NE(MouseCursor(SystemMouseCursor::click), MouseCursor(SystemMouseCursor::text));
  // A default MouseCursor defers, and defer is a different value from uncontrolled.
  EXPECT_NE(MouseCursor::defer(), MouseCursor::uncontrolled());
}

}  // namespace
}  // namespace ui
