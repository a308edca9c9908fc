// The headless host every toolkit test runs on: a fixed logical size and
// pixel ratio, a fake clock, frames pumped by hand, rendering into a QImage,
// and finders (by key, type, text or predicate) over the element tree.
// Next: view_root.h (what it drives).
#pragma once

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
            [](const Element& e) { return typeid(e.widget()) == typeid(W); }};
  }
  // Text leaves (Text, RichText) whose text equals `text`.
  static Finder byText(const std::string& text);
  static Finder byPredicate(std::string description, std::function<bool(const Element&)> fn);
  static Finder byWidget(const Widget* widget);
};

class TestHost {
 public:
  explicit TestHost(Size logicalSize = {800, 600}, double devicePixelRatio = 1.0);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Shows `widget` and pumps one frame.
  void pumpWidget(WidgetRef widget);
  // Advances the clock by `elapsed` and produces one frame (even when
  // nothing is dirty, so tests can see that nothing happens).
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

  FakeClock& clock() { return clock_; }
  ViewRoot& view() { return *view_; }
  const ViewRoot::FrameStats& lastFrame() const { return view_->lastFrame(); }

 private:
  FakeClock clock_;
  std::unique_ptr<ViewRoot> view_;
};

}  // namespace ui
