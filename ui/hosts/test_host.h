// The headless host every toolkit test runs on: a fixed logical size and
// pixel ratio, a fake clock, frames pumped by hand, rendering into a QImage,
// and finders (by key, type, text or predicate) over the element tree.
// Next: view_root.h (what it drives).
#pragma once

#include "ui/hosts/forward.h"
#include "ui/hosts/view_root.h"
#include "ui/rendering/hit_test.h"

#include <QImage>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace ui {

// Selects elements of the tree; evaluated lazily by the host.
struct Finder {
  std::string description;
  std::function<bool(const Element&)> matches;

  static Finder byKey(const Key& key);
  template <typename W>
  static Finder byType() {
    return {"type " + std::string(typeid(W).name()),
            [](const Element& e) {
              const Widget& widget = e.widget();
              return typeid(widget) == typeid(W);
            }};
  }
  // Text leaves (Text, RichText) whose text equals `text`.
  static Finder byText(const std::string& text);
  static Finder byPredicate(std::string description, std::function<bool(const Element&)> fn);
  static Finder byWidget(const Widget* widget);
};

// One pointer in contact, driven by a test: moves, then up or cancel.
class TestGesture {
 public:
  TestGesture(TestHost& host, int pointer, Offset position, PointerDeviceKind kind, int buttons, int64_t device)
      : host_(&host), pointer_(pointer), position_(position), kind_(kind), buttons_(buttons), device_(device) {}
  void moveTo(Offset position);
  void moveBy(Offset delta) { moveTo(position_ + delta); }
  void up();
  void cancel();
  Offset position() const { return position_; }
  int pointer() const { return pointer_; }

 private:
  friend class TestHost;
  PointerEvent event(PointerEventType type, Offset delta) const;
  TestHost* host_;
  int pointer_;
  Offset position_;
  PointerDeviceKind kind_;
  int buttons_;
  int64_t device_;
};

class TestHost {
 public:
  explicit TestHost(Size logicalSize = {800, 600}, double devicePixelRatio = 1.0);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Which pumps produce a frame: every one (the default, so that a test can
  // see an idle frame do nothing), or only those after something requested
  // a frame, as a window does (so that a frame nobody asked for goes missing).
  enum class FramePolicy { everyPump, requestedOnly };
  void setFramePolicy(FramePolicy policy) { framePolicy_ = policy; }

  // Shows `widget` and pumps one frame.
  void pumpWidget(WidgetRef widget);
  // Advances the clock by `elapsed` (firing due timers at their deadlines on
  // the way) and produces one frame (under everyPump even when nothing is
  // dirty, so tests can see that nothing happens).
  void pump(Duration elapsed = Duration{0});
  // Pumps frames `step` apart while any frame is scheduled. Returns the frame
  // count; throws std::runtime_error when still busy after `maxFrames`.
  int pumpAndSettle(Duration step = std::chrono::milliseconds(16), int maxFrames = 1000);

  void setSize(Size logicalSize, double devicePixelRatio);
  // The current frame composited into an image of size * pixel ratio, over
  // `background`.
  QImage render(QColor background = Qt::white) const;
  // The colour at a logical position of render() (rounded to a device pixel).
  QColor pixelAt(Offset logical, const QImage& image) const;

  std::vector<Element*> findAll(const Finder& finder) const;
  // The only match; throws std::runtime_error when there are none or several.
  Element& find(const Finder& finder) const;
  bool exists(const Finder& finder) const { return !findAll(finder).empty(); }
  RenderBox& renderBox(const Finder& finder) const;
  // The global (root) bounding rect of the found element's render box.
  Rect globalRect(const Finder& finder) const;
  template <typename S>
  S& state(const Finder& finder) const {
    auto* s = dynamic_cast<S*>(find(finder).stateOrNull());
    if (!s) throw std::runtime_error("no state of the requested type for " + finder.description);
    return *s;
  }
  // The render objects under a global position, front-most first.
  HitTestResult hitTest(Offset position);

  // ---- input. Events carry the fake clock's time; nothing pumps a frame
  // by itself (call pump() to see rebuilds).
  void sendPointerEvent(PointerEvent event);
  // Puts a pointer down (a new pointer id each time).
  TestGesture startGesture(Offset position, PointerDeviceKind kind = PointerDeviceKind::touch,
                           int buttons = kPrimaryButton, int64_t device = 0);
  // Down and up at one spot (the centre of the found widget).
  void tapAt(Offset position, PointerDeviceKind kind = PointerDeviceKind::touch, int buttons = kPrimaryButton);
  void tap(const Finder& finder) { tapAt(globalRect(finder).center()); }
  // Down, a move in a few steps of `step` duration, up.
  void dragFrom(Offset start, Offset delta, PointerDeviceKind kind = PointerDeviceKind::touch, int steps = 5,
                Duration step = std::chrono::milliseconds(16));
  // A mouse (device `device`) hovering at `position`.
  void hoverAt(Offset position, int64_t device = 1);
  // The mouse left the view.
  void mouseLeave(int64_t device = 1);
  void scrollAt(Offset position, Offset scrollDelta, PointerDeviceKind kind = PointerDeviceKind::mouse);
  // Key events; returns whether something handled it.
  bool sendKeyEvent(KeyEvent event);
  bool sendKeyDown(LogicalKey key, KeyModifiers modifiers = {}, std::string character = {});
  bool sendKeyUp(LogicalKey key, KeyModifiers modifiers = {});
  // Down then up.
  bool pressKey(LogicalKey key, KeyModifiers modifiers = {}, std::string character = {});
  // Input-method events (pre-edit, commit) and queries, as the window host
  // forwards them from Qt.
  void sendInputMethodEvent(const QInputMethodEvent& event);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
  // How often the focused text asked the input method to query again, and
  // which queries it named last.
  int inputMethodUpdates() const { return inputMethodUpdates_; }
  Qt::InputMethodQueries lastInputMethodUpdate() const { return lastInputMethodUpdate_; }
  // The cursor the mouse `device` shows.
  SystemMouseCursor cursor(int64_t device = 1) const;

  FakeClock& clock() { return clock_; }
  ViewRoot& view() { return *view_; }
  const ViewRoot::FrameStats& lastFrame() const { return view_->lastFrame(); }

 private:
  friend class TestGesture;
  // Moves the fake clock on, firing due timers at their deadlines; no frame.
  void advanceClock(Duration elapsed);

  FakeClock clock_;
  std::unique_ptr<ViewRoot> view_;
  FramePolicy framePolicy_ = FramePolicy::everyPump;
  int nextPointer_ = 1;
  Offset mousePosition_ = {};
  int inputMethodUpdates_ = 0;
  Qt::InputMethodQueries lastInputMethodUpdate_ = {};
};

}  // namespace ui
