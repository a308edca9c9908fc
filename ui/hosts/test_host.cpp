/*
 * Drives a ViewRoot with no window, for tests. It keeps a manual clock and pumps frames, and
 * renders the composited scene into a QImage. It finds elements by key, text, predicate or widget
 * identity, walking the element tree from the root on each call. It also synthesizes pointer, key
 * and input-method events stamped with the clock's time. TestGesture keeps one pointer's id,
 * position and buttons so that successive moveTo and up calls report consistent events.
 * advanceClock fires timers at their own deadlines on the way to the target time.
 */
#include "ui/hosts/test_host.h"

#include "ui/rendering/render_box.h"
#include "ui/widgets/text/rich_text.h"
#include "ui/widgets/text/text.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace ui {

Finder Finder::byKey(const Key& key) {
  return {"key " + key.toString(), [key](const Element& e) { return e.widget().key() == key; }};
}

Finder Finder::byText(const std::string& text) {
  return {"text '" + text + "'", [text](const Element& e) {
            if (const auto* t = dynamic_cast<const Text*>(&e.widget())) return t->props.data == text;
            // A paragraph counts unless its Text was found already: texts
            // built in place (Text::paragraphFor) have no Text above them.
            const auto* r = dynamic_cast<const RichText*>(&e.widget());
            if (!r || r->props.text.text != text) return false;
            return !e.parent() || !dynamic_cast<const Text*>(&e.parent()->widget());
          }};
}

Finder Finder::byPredicate(std::string description, std::function<bool(const Element&)> fn) {
  return {std::move(description), std::move(fn)};
}

Finder Finder::byWidget(const Widget* widget) {
  return {"widget", [widget](const Element& e) { return &e.widget() == widget; }};
}

TestHost::TestHost(Size logicalSize, double devicePixelRatio)
    : view_(std::make_unique<ViewRoot>(logicalSize, devicePixelRatio, clock_)) {
  // Counts input-method updates and stores the last queries so tests can inspect them.
  view_->focus().setOnInputMethodUpdate([this](Qt::InputMethodQueries queries) {
    ++inputMethodUpdates_;
    lastInputMethodUpdate_ = queries;
  });
}

TestHost::~TestHost() = default;

void TestHost::pumpWidget(WidgetRef widget) {
  view_->setWidget(std::move(widget));
  pump();
}

void TestHost::pump(Duration elapsed) {
  advanceClock(elapsed);
  // The clock advances before the frame, so the frame sees the new time. Under everyPump a frame
  // is drawn on every pump; otherwise only when the view needs one.
  if (framePolicy_ == FramePolicy::everyPump || view_->needsFrame()) view_->pumpFrame();
}

void TestHost::advanceClock(Duration elapsed) {
  const Duration target = clock_.now() + elapsed;
  // Timers fire at their own deadlines, so a callback sees the time it asked for.
  for (;;) {
    const auto next = view_->timers().nextDeadline();
    if (!next || *next > target) break;
    // The clock never moves backwards: an overdue deadline fires at the current time.
    if (*next > clock_.now()) clock_.set(*next);
    view_->timers().fireDue();
  }
  clock_.set(target);
  view_->timers().fireDue();
}

int TestHost::pumpAndSettle(Duration step, int maxFrames) {
  int frames = 0;
  while (view_->needsFrame()) {
    // Throws once maxFrames pumps have not settled the view. The return value is the number of
    // pumps, which is 0 when no frame was pending.
    if (frames >= maxFrames) throw std::runtime_error("pumpAndSettle: still scheduling frames");
    pump(step);
    ++frames;
  }
  return frames;
}

void TestHost::setSize(Size logicalSize, double devicePixelRatio) {
  view_->setConfiguration(logicalSize, devicePixelRatio);
}

QImage TestHost::render(QColor background) const {
  const RenderView& rv = const_cast<ViewRoot&>(*view_).renderView();
  const double dpr = rv.devicePixelRatio();
  const Size s = rv.viewSize();
  // Device-pixel size is rounded up: a 100.3-wide view at ratio 1.5 gives 151 pixels.
  QImage image(int(std::ceil(s.width * dpr)), int(std::ceil(s.height * dpr)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(background);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  view_->composite(painter);
  return image;
}

QColor TestHost::pixelAt(Offset logical, const QImage& image) const {
  const double dpr = image.devicePixelRatio();
  // Logical coordinates are floored to device pixels: (10.4, 3) at ratio 2 reads pixel (20, 6).
  return image.pixelColor(int(std::floor(logical.dx * dpr)), int(std::floor(logical.dy * dpr)));
}

std::vector<Element*> TestHost::findAll(const Finder& finder) const {
  std::vector<Element*> out;
  // Pre-order, depth-first from the root. The result is empty when there is no root element.
  std::function<void(Element&)> walk = [&](Element& e) {
    if (finder.matches(e)) out.push_back(&e);
    e.visitChildren(walk);
  };
  if (Element* root = view_->rootElement()) walk(*root);
  return out;
}

Element& TestHost::find(const Finder& finder) const {
  auto all = findAll(finder);
  // Zero matches and several matches both throw, naming the finder and the count.
  if (all.size() != 1)
    throw std::runtime_error("expected exactly one element for " + finder.description + ", found " +
                             std::to_string(all.size()));
  return *all.front();
}

RenderBox& TestHost::renderBox(const Finder& finder) const {
  RenderBox* box = find(finder).findRenderBox();
  if (!box) throw std::runtime_error("no render box for " + finder.description);
  return *box;
}

Rect TestHost::globalRect(const Finder& finder) const {
  RenderBox& box = renderBox(finder);
  return box.globalRect();
}

HitTestResult TestHost::hitTest(Offset position) { return view_->hitTest(position); }

// ---- input

PointerEvent TestGesture::event(PointerEventType type, Offset delta) const {
  PointerEvent e;
  e.type = type;
  e.pointer = pointer_;
  e.kind = kind_;
  e.device = device_;
  e.position = position_;
  e.delta = delta;
  // Up and cancel report no pressed buttons; down and move report this gesture's buttons.
  e.buttons = type == PointerEventType::up || type == PointerEventType::cancel ? 0 : buttons_;
  e.down = type == PointerEventType::down || type == PointerEventType::move;
  return e;
}

void TestGesture::moveTo(Offset position) {
  // The delta is measured from the previous position, which is then replaced.
  const Offset delta = position - position_;
  position_ = position;
  host_->sendPointerEvent(event(PointerEventType::move, delta));
}

void TestGesture::up() { host_->sendPointerEvent(event(PointerEventType::up, {})); }
void TestGesture::cancel() { host_->sendPointerEvent(event(PointerEventType::cancel, {})); }

void TestHost::sendPointerEvent(PointerEvent event) {
  // Mouse events update the remembered position that hoverAt measures its delta from.
  event.timeStamp = clock_.now();
  if (event.kind == PointerDeviceKind::mouse) mousePosition_ = event.position;
  view_->handlePointerEvent(event);
}

TestGesture TestHost::startGesture(Offset position, PointerDeviceKind kind, int buttons, int64_t device) {
  // Each gesture gets a fresh pointer id, and its down is sent at once.
  TestGesture g(*this, nextPointer_++, position, kind, buttons, device);
  sendPointerEvent(g.event(PointerEventType::down, {}));
  return g;
}

void TestHost::tapAt(Offset position, PointerDeviceKind kind, int buttons) {
  // The up follows with no time passing, at the same position.
  TestGesture g = startGesture(position, kind, buttons);
  g.up();
}

void TestHost::dragFrom(Offset start, Offset delta, PointerDeviceKind kind, int steps, Duration step) {
  TestGesture g = startGesture(start, kind);
  // Example: 4 steps with delta (40, 0) move to +10, +20, +30 and +40, and the clock advances one
  // step before each move.
  for (int i = 1; i <= steps; ++i) {
    advanceClock(step);  // deadlines inside a slow drag (long press, press timeout) still fire
    g.moveTo(start + delta * (double(i) / steps));
  }
  g.up();
}

void TestHost::hoverAt(Offset position, int64_t device) {
  PointerEvent e;
  e.type = PointerEventType::hover;
  e.kind = PointerDeviceKind::mouse;
  e.device = device;
  // The delta is relative to the last position seen from any mouse event.
  e.delta = position - mousePosition_;
  e.position = position;
  sendPointerEvent(e);
}

// Tells the mouse tracker directly; no pointer event is sent.
void TestHost::mouseLeave(int64_t device) { view_->gestures().mouseTracker().deviceLeft(device); }

void TestHost::scrollAt(Offset position, Offset scrollDelta, PointerDeviceKind kind) {
  PointerEvent e;
  e.type = PointerEventType::scroll;
  e.kind = kind;
  e.position = position;
  e.scrollDelta = scrollDelta;
  sendPointerEvent(e);
}

bool TestHost::sendKeyEvent(KeyEvent event) {
  event.timeStamp = clock_.now();
  return view_->handleKeyEvent(event);
}

bool TestHost::sendKeyDown(LogicalKey key, KeyModifiers modifiers, std::string character) {
  return sendKeyEvent({KeyEventType::down, key, std::move(character), modifiers});
}

bool TestHost::sendKeyUp(LogicalKey key, KeyModifiers modifiers) {
  return sendKeyEvent({KeyEventType::up, key, {}, modifiers});
}

bool TestHost::pressKey(LogicalKey key, KeyModifiers modifiers, std::string character) {
  // Returns whether the down was handled; the up's result is ignored.
  const bool handled = sendKeyDown(key, modifiers, std::move(character));
  sendKeyUp(key, modifiers);
  return handled;
}

void TestHost::sendInputMethodEvent(const QInputMethodEvent& event) { view_->handleInputMethodEvent(event); }

QVariant TestHost::inputMethodQuery(Qt::InputMethodQuery query) const { return view_->inputMethodQuery(query); }

SystemMouseCursor TestHost::cursor(int64_t device) const {
  return view_->gestures().mouseTracker().cursorFor(device);
}

}  // namespace ui
