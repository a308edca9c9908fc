// The text style and paragraph settings a subtree's Text widgets start from.
// Nest DefaultTextStyle to replace them, or DefaultTextStyle::merge to change
// some fields of the ambient ones. Next: text.h.
#pragma once

#include "ui/framework/inherited_widget.h"
#include "ui/text/paragraph.h"

namespace ui {

struct DefaultTextStyleData {
  TextStyle style = {};
  std::optional<TextAlign> textAlign = {};
  bool softWrap = true;
  TextOverflow overflow = TextOverflow::clip;
  std::optional<int> maxLines = {};
  friend bool operator==(const DefaultTextStyleData&, const DefaultTextStyleData&) = default;
};

class DefaultTextStyle final : public InheritedWidget {
 public:
  struct Props {
    DefaultTextStyleData data = {};
    WidgetRef child = {};
    Key key = {};
  };
  // What merge() changes: set fields replace the ambient ones, the style merges.
  struct MergeProps {
    TextStyle style = {};
    std::optional<TextAlign> textAlign = {};
    std::optional<bool> softWrap = {};
    std::optional<TextOverflow> overflow = {};
    std::optional<int> maxLines = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit DefaultTextStyle(Props p) : InheritedWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  bool updateShouldNotify(const InheritedWidget& old) const override {
    return !(static_cast<const DefaultTextStyle&>(old).props.data == props.data);
  }

  // The nearest data, subscribing `context`; the fallback when there is none.
  static DefaultTextStyleData of(BuildContext& context);
  // The toolkit's own default: Roboto 14, black.
  static DefaultTextStyleData fallback();
  // A DefaultTextStyle whose data is the ambient one with `p` applied.
  static WidgetRef merge(MergeProps p);
  const Props props;
};

}  // namespace ui
