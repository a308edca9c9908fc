/*
 * Builds a Draggable whose data is a DraggableData holding the control's id and group, which drag
 * targets read to accept a drag and to report its source. The content is the child;
 * "content_feedback" follows the pointer, or else the content at opacity 0.5.
 * "content_when_dragging" stands in for the content while a drag is in progress. The start of a
 * drag and its completion are sent as "drag_start" and "drag_complete".
 */
#include "tundel/controls/draggable_control.h"

#include "tundel/utils/layout_enums.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/widgets/effects/opacity.h"
#include "ui/widgets/input/draggable.h"

#include <algorithm>
#include <cstdint>

namespace tundel {

ui::WidgetRef DraggableControl::buildControl(ui::BuildContext&) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "Draggable build: " + std::to_string(c->id()); });
  ui::WidgetRef content = buildWidget(*c, "content");
  if (!content) return errorControl("Draggable.content must be visible");

  // Must equal a target's group for that target to accept the drop; both sides default to
  // "default".
  const std::string group = c->getString("group", "default");
  ui::WidgetRef feedback = buildWidget(*c, "content_feedback");
  if (!feedback) feedback = ui::make<ui::Opacity>({.opacity = 0.5, .child = content});
  const Value maxDrags = c->get<Value>("max_simultaneous_drags");
  std::weak_ptr<Control> weak = c;
  return ui::make<ui::Draggable>({
      .data = DraggableData{.sourceId = c->id(), .group = group},
      .feedback = std::move(feedback),
      .childWhenDragging = buildWidget(*c, "content_when_dragging"),
      .axis = parseAxis(c->get<Value>("axis")),
      .affinity = parseAxis(c->get<Value>("affinity")),
      .maxSimultaneousDrags = maxDrags.asInt() ? int(std::clamp<int64_t>(*maxDrags.asInt(), 0, INT32_MAX)) : -1,
      .onDragStarted =
          [weak] {
            if (ControlRef s = weak.lock()) s->triggerEvent("drag_start");
          },
      .onDragCompleted =
          [weak, group] {
            // "drag_complete" carries the group, and it is sent only when a target accepted the
            // drop.
            if (ControlRef s = weak.lock()) s->triggerEvent("drag_complete", group);
          },
      .child = std::move(content),
  });
}

}  // namespace tundel
