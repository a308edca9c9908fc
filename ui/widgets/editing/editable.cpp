/*
 * Creates a RenderEditable and pushes every prop into it through one update routine. That routine
 * runs right after creation and again on each rebuild, so the two paths cannot drift apart.
 */
#include "ui/widgets/editing/editable.h"

namespace ui {

std::unique_ptr<RenderObject> Editable::createRenderObject(BuildContext& context) const {
  auto r = std::make_unique<RenderEditable>();
  updateRenderObject(context, *r);
  return r;
}

void Editable::updateRenderObject(BuildContext&, RenderObject& renderObject) const {
  auto& r = static_cast<RenderEditable&>(renderObject);
  r.setEditableLayout(props.layout);
  r.setParagraphStyle(props.paragraphStyle);
  r.setText(props.text);
  r.setSelection(props.selection);
  r.setSelectionColor(props.selectionColor);
  r.setCursorStyle(props.cursor);
  r.setShowCursor(props.showCursor);
  r.setCursorOpacity(props.cursorOpacity);
  // Only a true value requests a reveal; false leaves any earlier request in place.
  if (props.revealCaret) r.revealCaretOnNextLayout();
}

}  // namespace ui
