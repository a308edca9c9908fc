/*
 * Forwards a render object's semantics-update request to its pipeline owner.
 */
#include "ui/semantics/semantics_annotator.h"

#include "ui/rendering/pipeline_owner.h"
#include "ui/rendering/render_object.h"

namespace ui {

void markNeedsSemanticsUpdate(const RenderObject& object) {
  // An object without an owner is skipped.
  if (PipelineOwner* owner = object.owner()) owner->markNeedsSemanticsUpdate(object);
}

}  // namespace ui
