/*
 * Divider and VerticalDivider share one build path. resolve layers the widget's props over the
 * divider theme over the design's defaults, reading Theme and MediaQuery from the context. line
 * then turns the result into a coloured box stretched along the axis, inset by the indents and
 * centred in a box `space` across. The two build methods differ only in the axis flag they pass to
 * line.
 */
#include "ui/material/components/divider.h"

#include "ui/material/theme/theme.h"
#include "ui/widgets/effects/decorated_box.h"
#include "ui/widgets/layout/center.h"
#include "ui/widgets/layout/padding.h"
#include "ui/widgets/layout/sized_box.h"
#include "ui/widgets/scopes/media_query.h"

namespace ui::material {
namespace {

// Every value line needs, with each optional already settled, so line itself takes no context and
// reads no theme.
struct Resolved {
  double space, thickness, indent, endIndent;
  Color color;
  BorderRadius radius;
};

Resolved resolve(const DividerProps& p, BuildContext& context) {
  const ThemeData& theme = Theme::of(context);
  const DividerThemeData& t = theme.dividerTheme;
  const bool m3 = theme.useMaterial3;
  Resolved r;
  r.space = p.space.value_or(t.space.value_or(16));
  // Material 2 falls back to thickness 0; at a devicePixelRatio of 2 the next line turns that into
  // 0.5 logical pixels.
  r.thickness = p.thickness.value_or(t.thickness.value_or(m3 ? 1.0 : 0.0));
  // A hairline is one device pixel at any scale.
  if (r.thickness == 0) r.thickness = 1.0 / MediaQuery::of(context).devicePixelRatio;
  r.indent = p.indent.value_or(t.indent.value_or(0));
  r.endIndent = p.endIndent.value_or(t.endIndent.value_or(0));
  r.color = p.color.value_or(t.color.value_or(m3 ? theme.colorScheme.outlineVariant : theme.dividerColor));
  // The radius has no theme entry: it is the prop, else a default-constructed BorderRadius.
  r.radius = p.radius.value_or(BorderRadius{});
  return r;
}

WidgetRef line(const Resolved& r, bool vertical) {
  WidgetRef stroke = make<DecoratedBox>(
      {.decoration = {.color = r.color, .borderRadius = BorderRadiusGeometry(r.radius)}});
  // The stroke is infinite along the axis so it fills whatever the indents leave; across the axis
  // it is exactly the thickness.
  stroke = vertical ? make<SizedBox>({.width = r.thickness, .height = kInfinity, .child = stroke})
                    : make<SizedBox>({.width = kInfinity, .height = r.thickness, .child = stroke});
  const EdgeInsets inset = vertical ? EdgeInsets::fromLTRB(0, r.indent, 0, r.endIndent)
                                    : EdgeInsets::fromLTRB(r.indent, 0, r.endIndent, 0);
  WidgetRef body = make<Center>({.child = make<Padding>({.padding = inset, .child = stroke})});
  // Only the cross size is fixed: with space 16 and thickness 1, the centred line leaves 7.5 on
  // each side.
  return vertical ? make<SizedBox>({.width = r.space, .child = body})
                  : make<SizedBox>({.height = r.space, .child = body});
}

}  // namespace

WidgetRef Divider::build(BuildContext& context) const { return line(resolve(props, context), false); }

WidgetRef VerticalDivider::build(BuildContext& context) const { return line(resolve(props, context), true); }

}  // namespace ui::material
