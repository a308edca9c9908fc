/*
 * Provides the toolkit's fallback text defaults, reads the nearest DefaultTextStyle while
 * subscribing the caller, and builds merge wrappers. merge uses a Builder, so the ambient data is
 * read in the Builder's own context at its position each time it builds.
 */
#include "ui/widgets/text/default_text_style.h"

#include "ui/framework/element.h"
#include "ui/widgets/builders/builder.h"

namespace ui {

DefaultTextStyleData DefaultTextStyle::fallback() {
  return {.style = TextStyle{.color = Color(0xFF000000),
                             .fontSize = TextStyle::kDefaultFontSize,
                             .fontWeight = 400,
                             .fontFamily = "Roboto"}};
}

DefaultTextStyleData DefaultTextStyle::of(BuildContext& context) {
  const auto* w = context.dependOnInheritedWidgetOfExactType<DefaultTextStyle>();
  return w ? w->props.data : fallback();
}

WidgetRef DefaultTextStyle::merge(MergeProps p) {
  // The key is copied out before p is moved into the lambda, so the Builder still receives it.
  Key key = p.key;
  return make<Builder>({.builder = [p = std::move(p)](BuildContext& context) -> WidgetRef {
                          DefaultTextStyleData d = DefaultTextStyle::of(context);
                          // The style merges through TextStyle::merge, while the other fields
                          // replace the ambient ones only when set; for example, an unset softWrap
                          // keeps the ambient value.
                          d.style = d.style.merge(p.style);
                          if (p.textAlign) d.textAlign = p.textAlign;
                          if (p.softWrap) d.softWrap = *p.softWrap;
                          if (p.overflow) d.overflow = *p.overflow;
                          if (p.maxLines) d.maxLines = p.maxLines;
                          return make<DefaultTextStyle>({.data = d, .child = p.child});
                        },
                        .key = key});
}

}  // namespace ui
