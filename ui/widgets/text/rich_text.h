// A paragraph of spans as given: no ambient style (Text adds that), the
// ambient direction when none is set. Also carries the selection a
// SelectableText paints. Next: text.h, selectable_text.h.
#pragma once

#include "ui/framework/leaf_render_object_widget.h"
#include "ui/rendering/render_paragraph.h"

namespace ui {

class RichText final : public LeafRenderObjectWidget {
 public:
  struct Props {
    TextSpan text = {};
    TextAlign textAlign = TextAlign::start;
    std::optional<TextDirection> textDirection = {};
    bool softWrap = true;
    TextOverflow overflow = TextOverflow::clip;
    std::optional<int> maxLines = {};
    double textScaleFactor = 1.0;
    SharedOptional<StrutStyle> strutStyle = {};
    TextSelectionPaint selection = {};
    Key key = {};
  };
  explicit RichText(Props p) : LeafRenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;

 private:
  ParagraphStyle paragraphStyle(BuildContext& context) const;
};

}  // namespace ui
