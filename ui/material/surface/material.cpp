/*
 * Builds a material surface as a stack of widgets. An ink controller owned by the state is handed
 * to InkSurfaceScope and InkSurface around the child, and an animated default text style wraps
 * that unless the type is transparency. MaterialInterior then animates shape, elevation and
 * colours into a PhysicalShape with a border painter. Transparency material skips the interior and
 * at most clips the content to its shape. Colours, shadow and text style come from the theme when
 * the props leave them unset.
 */
#include "ui/material/surface/material.h"

#include "ui/animation/tween.h"
#include "ui/framework/build_context.h"
#include "ui/material/ink/ink_surface.h"
#include "ui/material/surface/elevation_overlay.h"
#include "ui/material/theme/theme.h"
#include "ui/widgets/animation/animated_default_text_style.h"
#include "ui/widgets/animation/implicitly_animated.h"
#include "ui/widgets/effects/clip_path.h"
#include "ui/widgets/effects/custom_paint.h"
#include "ui/widgets/effects/physical_shape.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui::material {
namespace {

// The animated part: shape, elevation and colours blend to new values.
class MaterialInterior final : public StatefulWidget {
 public:
  // The values already resolved by MaterialState: every optional of Material::Props has been
  // filled in here, so colours and shape are concrete.
  struct Props {
    ShapeBorder shape = {};
    bool borderOnForeground = true;
    Clip clipBehavior = Clip::none;
    double elevation = 0;
    Color color = {};
    Color shadowColor = {};
    Color surfaceTintColor = Color::transparent();
    ImplicitAnimationTiming animation = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit MaterialInterior(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

// Keeps one AnimatedValue per animated prop and reads them all at the single shared progress in
// build, so shape, shadow and colour move together.
class MaterialInteriorState final : public ImplicitlyAnimatedState<MaterialInterior> {
  AnimatedValue<ShapeBorder> shape_;
  AnimatedValue<double> elevation_;
  AnimatedValue<Color> color_;
  AnimatedValue<Color> shadowColor_;
  AnimatedValue<Color> tint_;

  bool retarget(double t) override {
    const auto& p = widget().props;
    // The five retargets are function arguments, so each one runs; joining them with || would skip
    // the later ones once an earlier one had changed.
    return anyChanged(shape_.retarget(p.shape, t), elevation_.retarget(p.elevation, t), color_.retarget(p.color, t),
                      shadowColor_.retarget(p.shadowColor, t), tint_.retarget(p.surfaceTintColor, t));
  }

  WidgetRef build(BuildContext&) override {
    const auto& p = widget().props;
    const double t = progress();
    const ShapeBorder shape = shape_.at(t);
    const double elevation = elevation_.at(t);
    // The border goes over the content (or under it when asked), so that
    // ink and images never cover it. The painter stays in place without a
    // border too: a border that comes or goes must not rebuild the content.
    RenderCustomPaint::PaintFn paintBorder;
    // Only a visible side or a custom shape has something to paint; otherwise the function stays
    // empty and CustomPaint draws nothing.
    if (!shape.side.isNone() || shape.kind == ShapeBorder::Kind::custom) {
      paintBorder = [shape](QPainter& painter, Size size) { shape.paint(painter, Rect::fromOffsetSize({}, size)); };
    }
    // borderOnForeground decides whether the border goes to the foreground painter, drawn over the
    // child, or to the background painter, drawn under it.
    WidgetRef content = p.borderOnForeground ? make<CustomPaint>({.foregroundPainter = paintBorder, .child = p.child})
                                             : make<CustomPaint>({.painter = paintBorder, .child = p.child});
    // The tint opacity is worked out from the animated elevation, not the target, so the overlay
    // strengthens or fades along with the shadow.
    return make<PhysicalShape>({
        .shape = shape,
        .elevation = elevation,
        .color = applySurfaceTint(color_.at(t), tint_.at(t), elevation),
        .shadowColor = shadowColor_.at(t),
        .clipBehavior = p.clipBehavior,
        .child = content,
    });
  }
};

std::unique_ptr<StateBase> MaterialInterior::createState() const { return std::make_unique<MaterialInteriorState>(); }

// Picks the shape by priority: an explicit shape, then a border radius, then the type. That gives
// a circle for circle, a rounded rectangle of radius 2 for card and button, and the default
// rounded rectangle for canvas and transparency.
ShapeBorder shapeOf(const Material::Props& p) {
  if (p.shape) return *p.shape;
  if (p.borderRadius) return ShapeBorder::roundedRectangle(*p.borderRadius);
  switch (p.type) {
    case MaterialType::circle: return ShapeBorder::circle();
    case MaterialType::card:
    case MaterialType::button: return ShapeBorder::roundedRectangle(BorderRadius::circular(2));
    default: return ShapeBorder::roundedRectangle();
  }
}

class MaterialState final : public State<Material> {
 public:
  WidgetRef build(BuildContext& context) override {
    const Material::Props& p = widget().props;
    const ThemeData& theme = Theme::of(context);
    // Only canvas and card take a theme colour; circle and button without a colour become
    // transparent through value_or further down.
    std::optional<Color> color = p.color;
    if (!color && p.type == MaterialType::canvas) color = theme.canvasColor;
    if (!color && p.type == MaterialType::card) color = theme.cardColor;

    // The scope and the surface share ink_, which lives as long as this state, so ink in progress
    // survives rebuilds.
    WidgetRef content = make<InkSurfaceScope>({
        .controller = ink_,
        .child = make<InkSurface>({.controller = ink_, .child = p.child}),
    });
    if (p.type != MaterialType::transparency) {
      content = make<AnimatedDefaultTextStyle>({
          .style = p.textStyle.value_or(theme.textTheme.bodyMedium),
          .animation = {.duration = p.animationDuration},
          .child = content,
      });
    }

    const ShapeBorder shape = shapeOf(p);
    // Transparency gets no colour, shadow or border: the ink content is returned bare, or clipped
    // to the shape when a clip is asked for.
    if (p.type == MaterialType::transparency) {
      if (p.clipBehavior == Clip::none) return content;
      return ClipPath::shape(shape, content, p.clipBehavior);
    }
    return make<MaterialInterior>({
        .shape = shape,
        .borderOnForeground = p.borderOnForeground,
        .clipBehavior = p.clipBehavior,
        .elevation = p.elevation,
        .color = color.value_or(Color::transparent()),
        .shadowColor = p.shadowColor.value_or(theme.shadowColor),
        .surfaceTintColor = theme.useMaterial3 ? p.surfaceTintColor.value_or(Color::transparent())
                                               : Color::transparent(),
        .animation = {.duration = p.animationDuration, .curve = Curves::fastOutSlowIn},
        .child = content,
    });
  }

 private:
  // Created once per state rather than per build, so every build hands out the same controller.
  std::shared_ptr<InkController> ink_ = std::make_shared<InkController>();
};

}  // namespace

std::unique_ptr<StateBase> Material::createState() const { return std::make_unique<MaterialState>(); }

}  // namespace ui::material
