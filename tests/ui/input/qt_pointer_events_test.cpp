// Qt events become pointer and key events: mouse press / move / release
// as down / move / up with one pointer id, hovers, wheel deltas, keys.
#include "ui/input/qt_pointer_events.h"
#include "ui/focus/qt_key_events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace ui {
namespace {

QMouseEvent mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  return QMouseEvent(type, at, at, button, buttons, Qt::NoModifier);
}

TEST(QtPointerConverter, MouseSequence) {
  FakeClock clock;
  QtPointerConverter c(clock);
  auto hover = c.convert(mouse(QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton));
  clock.advance(std::chrono::milliseconds(5));
  auto down = c.convert(mouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton));
  auto move = c.convert(mouse(QEvent::MouseMove, {14, 13}, Qt::NoButton, Qt::RightButton));
  auto up = c.convert(mouse(QEvent::MouseButtonRelease, {14, 13}, Qt::RightButton, Qt::NoButton));
  ASSERT_EQ(hover.size(), 1u);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(move.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(hover[0].type, PointerEventType::hover);
  EXPECT_EQ(down[0].type, PointerEventType::down);
  EXPECT_EQ(down[0].buttons, kSecondaryButton);
  EXPECT_EQ(down[0].timeStamp, std::chrono::milliseconds(5));
  EXPECT_EQ(move[0].type, PointerEventType::move);
  EXPECT_EQ(move[0].delta, (Offset{4, 3}));
  EXPECT_EQ(up[0].type, PointerEventType::up);
  EXPECT_EQ(down[0].pointer, up[0].pointer);
  EXPECT_EQ(up[0].kind, PointerDeviceKind::mouse);
  // The next press is a new contact.
  auto again = c.convert(mouse(QEvent::MouseButtonPress, {14, 13}, Qt::LeftButton, Qt::LeftButton));
  EXPECT_NE(again[0].pointer, down[0].pointer);
  EXPECT_TRUE(c.convert(QEvent(QEvent::Show)).empty());
}

// A release away from the last reported spot: a synthesized move carries
// the rest of the way, so a drag ends where the pointer let go and the up
// itself moves nowhere.
TEST(QtPointerConverter, ReleaseAwayFromTheLastPositionMovesThereFirst) {
  FakeClock clock;
  QtPointerConverter c(clock);
  c.convert(mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton));
  c.convert(mouse(QEvent::MouseMove, {14, 10}, Qt::NoButton, Qt::LeftButton));
  auto up = c.convert(mouse(QEvent::MouseButtonRelease, {30, 12}, Qt::LeftButton, Qt::NoButton));
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].type, PointerEventType::move);
  EXPECT_TRUE(up[0].synthesized);
  EXPECT_EQ(up[0].buttons, kPrimaryButton);
  EXPECT_EQ(up[0].delta, (Offset{16, 2}));
  EXPECT_EQ(up[0].position, (Offset{30, 12}));
  EXPECT_EQ(up[1].type, PointerEventType::up);
  EXPECT_EQ(up[1].delta, (Offset{}));
  EXPECT_EQ(up[0].pointer, up[1].pointer);

  // A pen lifted away from its last spot likewise.
  QPointingDevice pen("pen", 43, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                      QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  auto tablet = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QTabletEvent e(type, &pen, at, at, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, Qt::LeftButton, buttons);
    return c.convert(e);
  };
  tablet(QEvent::TabletPress, {50, 50}, Qt::LeftButton);
  auto lift = tablet(QEvent::TabletRelease, {50, 80}, Qt::NoButton);
  ASSERT_EQ(lift.size(), 2u);
  EXPECT_EQ(lift[0].type, PointerEventType::move);
  EXPECT_EQ(lift[0].buttons, kStylusContact);
  EXPECT_EQ(lift[0].delta, (Offset{0, 30}));
  EXPECT_EQ(lift[1].type, PointerEventType::up);
  EXPECT_EQ(lift[1].delta, (Offset{}));
  // Lifted where it was: just the up.
  tablet(QEvent::TabletPress, {50, 80}, Qt::LeftButton);
  EXPECT_EQ(tablet(QEvent::TabletRelease, {50, 80}, Qt::NoButton).size(), 1u);
}

TEST(QtPointerConverter, WheelNotchScrollsDown) {
  FakeClock clock;
  QtPointerConverter c(clock);
  QWheelEvent wheel({5, 5}, {5, 5}, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  auto events = c.convert(wheel);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, PointerEventType::scroll);
  EXPECT_GT(events[0].scrollDelta.dy, 0);  // wheel towards the user scrolls content down
}

TEST(QtKeyEvents, KeysTextAndModifiers) {
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  auto e = keyEventFromQt(a, Duration{0});
  ASSERT_TRUE(e);
  EXPECT_EQ(keyLabel(e->logicalKey), "A");
  EXPECT_EQ(e->character, "A");
  EXPECT_TRUE(e->modifiers.shift);
  QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  e = keyEventFromQt(enter, Duration{0});
  EXPECT_EQ(e->type, KeyEventType::up);
  EXPECT_EQ(e->character, "");
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
  EXPECT_EQ(keyEventFromQt(repeat, Duration{0})->type, KeyEventType::repeat);
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 0, 0xffe2, 0);
  EXPECT_EQ(keyEventFromQt(shift, Duration{0})->logicalKey, LogicalKey::shiftRight());
}

// A held key repeats as release + press pairs on X11 and Wayland: the
// listener must see down, repeat, repeat, up and the key stay pressed.
TEST(QtKeyEvents, HeldKeyRepeatsWithoutReleases) {
  HardwareKeyboard keyboard;
  std::vector<KeyEventType> seen;
  auto send = [&](QEvent::Type type, bool autoRepeat) {
    QKeyEvent q(type, Qt::Key_Left, Qt::NoModifier, QString(), autoRepeat);
    if (auto e = keyEventFromQt(q, Duration{0})) {
      keyboard.handle(*e);
      seen.push_back(e->type);
    }
    return keyboard.isPressed(LogicalKey::arrowLeft());
  };
  EXPECT_TRUE(send(QEvent::KeyPress, false));
  EXPECT_TRUE(send(QEvent::KeyRelease, true));
  EXPECT_TRUE(send(QEvent::KeyPress, true));
  EXPECT_TRUE(send(QEvent::KeyRelease, true));
  EXPECT_TRUE(send(QEvent::KeyPress, true));
  EXPECT_FALSE(send(QEvent::KeyRelease, false));
  EXPECT_EQ(seen, (std::vector<KeyEventType>{KeyEventType::down, KeyEventType::repeat, KeyEventType::repeat,
                                             KeyEventType::up}));
}

}  // namespace
}  // namespace ui
