/*
 * Implements the render-object hooks of the proxy widgets. Each createRenderObject builds its
 * render object from the props, and each updateRenderObject pushes the same props into the
 * existing one, so a rebuilt widget reconfigures its render object rather than replacing it.
 * Widgets whose painting depends on direction read the ambient Directionality in both hooks, so a
 * change of direction also arrives through updateRenderObject. Small helpers build the configs
 * shared by create and update, so the two paths cannot drift apart.
 */
#include "ui/widgets/proxy_widgets.h"

#include "ui/widgets/media_query.h"

namespace ui {

namespace {
// Unchecked downcast: callers rely on receiving the render object that their own widget type's
// createRenderObject made.
template <typename R>
R& as(RenderObject& r) {
  return static_cast<R&>(r);
}

// Packs the decoration into two closures, one that paints it and one that hit-tests it. Both
// capture copies of the decoration and the direction, so the render object keeps no reference to
// the widget.
RenderDecoratedBox::Painter decorationPainter(const BoxDecoration& d, TextDirection dir) {
  return {[d, dir](QPainter& p, const Rect& rect) { paintBoxDecoration(p, rect, d, dir); },
          [d, dir](Size size, Offset point) { return d.hitTest(size, point, dir); }};
}

// Rounded-rect clip. The radius is resolved against the text direction here, so the render clip
// receives a radius that no longer depends on direction. The path field stays empty.
RenderClip::Config rrectConfig(const ClipRRect::Props& props, TextDirection dir) {
  return {ClipShape::rrect, props.borderRadius.resolve(dir), {}, props.clipBehavior};
}

// The shape is copied into the closure, and its outer path is rebuilt from the size passed on each
// call, so the render object can follow resizes without a new config.
RenderPhysicalShape::Config physicalConfig(const PhysicalShape::Props& props, TextDirection dir) {
  const ShapeBorder shape = props.shape;
  return {[shape, dir](Size s) { return shape.outerPath(Rect::fromOffsetSize({}, s), dir); }, props.elevation,
          props.color, props.shadowColor, props.clipBehavior};
}
}  // namespace

std::unique_ptr<RenderObject> ColoredBox::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderColoredBox>(props.color);
}
// Only the colour is configurable, so an update just sets it again.
void ColoredBox::updateRenderObject(BuildContext&, RenderObject& r) const { as<RenderColoredBox>(r).setColor(props.color); }

std::unique_ptr<RenderObject> DecoratedBox::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderDecoratedBox>(decorationPainter(props.decoration, Directionality::of(context)),
                                              props.position);
}
// The painter closures are rebuilt on every update, because they captured the previous decoration
// and direction by value.
void DecoratedBox::updateRenderObject(BuildContext& context, RenderObject& r) const {
  as<RenderDecoratedBox>(r).setDecoration(decorationPainter(props.decoration, Directionality::of(context)),
                                          props.position);
}

std::unique_ptr<RenderObject> Opacity::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderOpacity>(props.opacity);
}
void Opacity::updateRenderObject(BuildContext&, RenderObject& r) const { as<RenderOpacity>(r).setOpacity(props.opacity); }

std::unique_ptr<RenderObject> CustomPaint::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderCustomPaint>(props.painter, props.foregroundPainter, props.size);
}
// Both painters and the size are passed together, so closures from a rebuild replace the old ones
// at once.
void CustomPaint::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderCustomPaint>(r).setPainters(props.painter, props.foregroundPainter, props.size);
}

std::unique_ptr<RenderObject> RepaintBoundary::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderRepaintBoundary>();
}
// Nothing to configure, since the render object takes no props.
void RepaintBoundary::updateRenderObject(BuildContext&, RenderObject&) const {}

std::unique_ptr<RenderObject> Offstage::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderOffstage>(props.offstage);
}
void Offstage::updateRenderObject(BuildContext&, RenderObject& r) const { as<RenderOffstage>(r).setOffstage(props.offstage); }

// IgnorePointer and AbsorbPointer share RenderIgnorePointer and differ only in the mode chosen
// here. Updates only toggle whether it is active, so the mode stays fixed for the render object's
// life.
std::unique_ptr<RenderObject> IgnorePointer::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIgnorePointer>(props.ignoring, RenderIgnorePointer::Mode::ignore);
}
void IgnorePointer::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderIgnorePointer>(r).setActive(props.ignoring);
}

std::unique_ptr<RenderObject> AbsorbPointer::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderIgnorePointer>(props.absorbing, RenderIgnorePointer::Mode::absorb);
}
void AbsorbPointer::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderIgnorePointer>(r).setActive(props.absorbing);
}

std::unique_ptr<RenderObject> SizeObserver::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderSizeObserver>(props.onSize);
}
void SizeObserver::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderSizeObserver>(r).setCallback(props.onSize);
}

// Rect and oval clips need no radius or path, only the clip behaviour.
std::unique_ptr<RenderObject> ClipRect::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderClip>(RenderClip::Config{ClipShape::rect, {}, {}, props.clipBehavior});
}
void ClipRect::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderClip>(r).setConfig({ClipShape::rect, {}, {}, props.clipBehavior});
}

std::unique_ptr<RenderObject> ClipRRect::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderClip>(rrectConfig(props, Directionality::of(context)));
}
void ClipRRect::updateRenderObject(BuildContext& context, RenderObject& r) const {
  as<RenderClip>(r).setConfig(rrectConfig(props, Directionality::of(context)));
}

std::unique_ptr<RenderObject> ClipOval::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderClip>(RenderClip::Config{ClipShape::oval, {}, {}, props.clipBehavior});
}
void ClipOval::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderClip>(r).setConfig({ClipShape::oval, {}, {}, props.clipBehavior});
}

// The clipper asks the shape for its outer path over the full box at whatever size it is called
// with.
std::shared_ptr<const ClipPath> ClipPath::shape(ShapeBorder shape, WidgetRef child, Clip clip) {
  return make<ClipPath>({
      .clipper = [shape](Size s) { return shape.outerPath(Rect::fromOffsetSize({}, s)); },
      .clipBehavior = clip,
      .child = std::move(child),
  });
}

// Path clips hand the widget's clipper through unchanged; the render clip calls it to get the
// path.
std::unique_ptr<RenderObject> ClipPath::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderClip>(RenderClip::Config{ClipShape::path, {}, props.clipper, props.clipBehavior});
}
void ClipPath::updateRenderObject(BuildContext&, RenderObject& r) const {
  as<RenderClip>(r).setConfig({ClipShape::path, {}, props.clipper, props.clipBehavior});
}

// Both create and update resolve the shape with the ambient direction, so the physical path
// follows direction changes.
std::unique_ptr<RenderObject> PhysicalShape::createRenderObject(BuildContext& context) const {
  return std::make_unique<RenderPhysicalShape>(physicalConfig(props, Directionality::of(context)));
}
void PhysicalShape::updateRenderObject(BuildContext& context, RenderObject& r) const {
  as<RenderPhysicalShape>(r).setConfig(physicalConfig(props, Directionality::of(context)));
}

}  // namespace ui
