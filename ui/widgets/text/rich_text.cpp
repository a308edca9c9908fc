/*
 * Builds a RenderParagraph from the span and a ParagraphStyle made from the props, resolving an
 * unset direction to the ambient Directionality. Creation and update push the same values,
 * including the selection paint, and hand over the view's gesture binding when ViewServices is
 * found.
 */
#include "ui/widgets/text/rich_text.h"

#include "ui/framework/view_services.h"
#include "ui/widgets/scopes/directionality.h"

namespace ui {

ParagraphStyle RichText::paragraphStyle(BuildContext& context) const {
  return {.textAlign = props.textAlign,
          .textDirection = props.textDirection.value_or(Directionality::of(context)),
          .maxLines = props.maxLines,
          .overflow = props.overflow,
          .softWrap = props.softWrap,
          .textScale = props.textScaleFactor,
          .strut = props.strutStyle};
}

std::unique_ptr<RenderObject> RichText::createRenderObject(BuildContext& context) const {
  auto r = std::make_unique<RenderParagraph>(props.text, paragraphStyle(context));
  r->setSelectionPaint(props.selection);
  if (const ViewServicesData* services = ViewServices::maybeOf(context)) r->setGestureBinding(services->gestures);
  return r;
}

void RichText::updateRenderObject(BuildContext& context, RenderObject& renderObject) const {
  auto& r = static_cast<RenderParagraph&>(renderObject);
  r.setParagraphStyle(paragraphStyle(context));
  r.setText(props.text);
  r.setSelectionPaint(props.selection);
  // Without ViewServices, whatever binding the paragraph already has is left as is.
  if (const ViewServicesData* services = ViewServices::maybeOf(context)) r.setGestureBinding(services->gestures);
}

}  // namespace ui
