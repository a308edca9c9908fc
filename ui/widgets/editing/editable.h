// The leaf widget of an EditableText: hands its display text, selection,
// caret look and line settings to a RenderEditable. Internal to the
// editing widgets. Next: editable_text.h.
#pragma once

#include "ui/framework/leaf_render_object_widget.h"
#include "ui/rendering/render_editable.h"

namespace ui {

class Editable final : public LeafRenderObjectWidget {
 public:
  struct Props {
    TextSpan text = {};
    ParagraphStyle paragraphStyle = {};
    EditableLayout layout = {};
    TextSelection selection = {};
    QColor selectionColor = QColor(0x33, 0x99, 0xFF, 0x66);
    EditableCursorStyle cursor = {};
    bool showCursor = false;
    double cursorOpacity = 1;
    // Scroll the caret into view after this update's layout.
    bool revealCaret = false;
    Key key = {};
  };
  explicit Editable(Props p) : LeafRenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
