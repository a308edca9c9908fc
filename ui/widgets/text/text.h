// Text: a string (optionally followed by child spans) in the ambient
// default text style, direction and text scale. Builds a RichText.
// Next: rich_text.h, default_text_style.h, selectable_text.h.
#pragma once

#include "ui/framework/widget.h"
#include "ui/widgets/text/default_text_style.h"

namespace ui {

class Text final : public StatelessWidget {
 public:
  struct Props {
    std::string data = {};
    // Runs after `data`, styled on top of `style`.
    std::vector<TextSpan> spans = {};
    TextStyle style = {};
    std::optional<TextAlign> textAlign = {};
    std::optional<TextDirection> textDirection = {};
    std::optional<bool> softWrap = {};
    std::optional<TextOverflow> overflow = {};
    std::optional<int> maxLines = {};
    std::optional<double> textScaleFactor = {};  // the media's when unset
    SharedOptional<StrutStyle> strutStyle = {};
    std::string semanticsLabel = {};
    Key key = {};
  };
  explicit Text(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;

  // The span a Text shows for `defaults` (also what SelectableText lays out).
  static TextSpan spanFor(const Props& props, const DefaultTextStyleData& defaults, bool boldText);
  // What a Text builds, for a caller's own build to return in place: the
  // same paragraph without an element and a widget of its own per text.
  static WidgetRef paragraphFor(BuildContext& context, const Props& props);
  const Props props;
};

}  // namespace ui
