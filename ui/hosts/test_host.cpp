#include "ui/hosts/test_host.h"

#include "ui/rendering/render_box.h"
#include "ui/widgets/text.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace ui {

Finder Finder::byKey(const Key& key) {
  return {"key " + key.toString(), [key](const Element& e) { return e.widget().key() == key; }};
}

Finder Finder::byText(const std::string& text) {
  return {"text '" + text + "'", [text](const Element& e) {
            const auto* t = dynamic_cast<const Text*>(&e.widget());
            return t && t->props.data == text;
          }};
}

Finder Finder::byPredicate(std::string description, std::function<bool(const Element&)> fn) {
  return {std::move(description), std::move(fn)};
}

Finder Finder::byWidget(const Widget* widget) {
  return {"widget", [widget](const Element& e) { return &e.widget() == widget; }};
}

TestHost::TestHost(Size logicalSize, double devicePixelRatio)
    : view_(std::make_unique<ViewRoot>(logicalSize, devicePixelRatio, clock_)) {}

TestHost::~TestHost() = default;

void TestHost::pumpWidget(WidgetRef widget) {
  view_->setWidget(std::move(widget));
  pump();
}

void TestHost::pump(Duration elapsed) {
  clock_.advance(elapsed);
  view_->pumpFrame();
}

int TestHost::pumpAndSettle(Duration step, int maxFrames) {
  int frames = 0;
  while (view_->needsFrame()) {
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
  return image.pixelColor(int(std::floor(logical.dx * dpr)), int(std::floor(logical.dy * dpr)));
}

std::vector<Element*> TestHost::findAll(const Finder& finder) const {
  std::vector<Element*> out;
  std::function<void(Element&)> walk = [&](Element& e) {
    if (finder.matches(e)) out.push_back(&e);
    e.visitChildren(walk);
  };
  if (Element* root = view_->rootElement()) walk(*root);
  return out;
}

Element& TestHost::find(const Finder& finder) const {
  auto all = findAll(finder);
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
  return box.getTransformTo(nullptr).mapRect(Rect::fromOffsetSize({}, box.size()));
}

HitTestResult TestHost::hitTest(Offset position) {
  HitTestResult result;
  view_->renderView().hitTestFromRoot(result, position);
  return result;
}

}  // namespace ui
