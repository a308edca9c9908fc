/*
 * Turns Text props into a RichText paragraph. spanFor merges the widget's style over the ambient
 * default style and applies the bold-text setting. paragraphFor then resolves each layout option
 * from the widget first, then the style or defaults, then the media. build and any caller's own
 * build both go through paragraphFor, so they yield the same paragraph.
 */
#include "ui/widgets/text/text.h"

#include "ui/widgets/scopes/media_query.h"
#include "ui/widgets/text/rich_text.h"

namespace ui {

TextSpan Text::spanFor(const Props& props, const DefaultTextStyleData& defaults, bool boldText) {
  // The widget's style is merged onto the default style. With bold text on, an unset weight
  // becomes 700, 300 becomes 700 and 900 stays 900.
  TextStyle style = defaults.style.merge(props.style);
  // The accessibility setting makes regular text bold, never thinner.
  if (boldText) style.fontWeight = std::max(style.fontWeight.value_or(400), 700);
  // Children and the semantics label are copied from props as they are; only the style is resolved
  // here.
  return TextSpan{.text = props.data,
                  .style = std::move(style),
                  .children = props.spans,
                  .semanticsLabel = props.semanticsLabel};
}

WidgetRef Text::build(BuildContext& context) const { return paragraphFor(context, props); }

WidgetRef Text::paragraphFor(BuildContext& context, const Props& props) {
  const DefaultTextStyleData defaults = DefaultTextStyle::of(context);
  // Only these two aspects: a window resize rebuilds no text.
  TextSpan span = spanFor(props, defaults, MediaQuery::boldTextOf(context));
  // An overflow named in the style applies when the widget names none.
  const TextOverflow overflow = props.overflow.value_or(span.style.overflow.value_or(defaults.overflow));
  // textAlign falls back from the widget to the defaults, then to start. maxLines keeps a widget
  // value whenever it is set, even 0, and otherwise takes the default. textScaleFactor uses the
  // widget's value, or the media's when unset.
  return make<RichText>({.text = std::move(span),
                         .textAlign = props.textAlign.value_or(defaults.textAlign.value_or(TextAlign::start)),
                         .textDirection = props.textDirection,
                         .softWrap = props.softWrap.value_or(defaults.softWrap),
                         .overflow = overflow,
                         .maxLines = props.maxLines ? props.maxLines : defaults.maxLines,
                         .textScaleFactor = props.textScaleFactor ? *props.textScaleFactor
                                                                  : MediaQuery::textScaleFactorOf(context),
                         .strutStyle = props.strutStyle});
}

}  // namespace ui
