// Stateful only to reach its own render box, in which the drag's position
// is reported.
#include "tundel/controls/drag_target_control.h"

#include "tundel/controls/draggable_control.h"
#include "tundel/utils/event_payloads.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/framework/build_context.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/input/drag_target.h"

namespace tundel {
namespace {

// The draggable's data, when the drag comes from a draggable control.
const DraggableData* draggableData(const std::any& data) { return std::any_cast<DraggableData>(&data); }

// Targets report a null source id for drags that carry no DraggableData.
Value sourceId(const DraggableData* data) { return data ? Value(data->sourceId) : Value(); }

class DragTargetControlState final : public ui::State<DragTargetControl> {
 public:
  // Builds a DragTarget whose builder always returns the same content, ignoring the lists of drags
  // over it. Entering, dropping, moving and leaving each send an event with the source id.
  ui::WidgetRef build(ui::BuildContext&) override {
    const ControlRef& c = widget().control();
    ui::debugPrint([&] { return "DragTarget build: " + std::to_string(c->id()); });
    return buildOrErrorBox(*c, [&]() -> ui::WidgetRef {
      ui::WidgetRef content = buildWidget(*c, "content");
      if (!content) return errorControl("DragTarget.content must be visible");
      std::weak_ptr<Control> weak = c;
      // Defaults to "default", the same default Draggable uses, so a target and a draggable that
      // both leave "group" unset match.
      const std::string group = c->getString("group", "default");
      return ui::make<ui::DragTarget>({
          .builder = [content](ui::BuildContext&, const std::vector<std::any>&,
                               const std::vector<std::any>&) { return content; },
          .onWillAcceptWithDetails =
              [weak, group](const ui::DragTargetDetails& d) {
                const DraggableData* data = draggableData(d.data);
                // A drag is accepted only when it carries DraggableData whose group equals this
                // target's; a drag from any other source is always refused. Either way,
                // "will_accept" reports the decision.
                const bool accept = data && data->group == group;
                if (ControlRef t = weak.lock())
                  t->triggerEvent("will_accept", ValueMap{{"accept", accept}, {"src_id", sourceId(data)}});
                return accept;
              },
          .onAcceptWithDetails = [this, weak](const ui::DragTargetDetails& d) { send(weak, "accept", d); },
          .onMove = [this, weak](const ui::DragTargetDetails& d) { send(weak, "move", d); },
          .onLeave =
              [weak](const std::any& data) {
                if (ControlRef t = weak.lock())
                  t->triggerEvent("leave", ValueMap{{"src_id", sourceId(draggableData(data))}});
              },
      });
    });
  }

 private:
  // {"src_id", "l", "g"}: the global position is the drag's offset, the
  // local one the same in this target's coordinates once it has a size.
  void send(const std::weak_ptr<Control>& weak, const char* name, const ui::DragTargetDetails& d) {
    ControlRef target = weak.lock();
    if (!target) return;
    ui::Offset local = d.offset;
    // The callback can fire after this state is unmounted, when context() is unusable, so
    // mounted() is checked first. Without a sized box, or when globalToLocal yields nothing, the
    // global offset is used as the local one too.
    if (ui::RenderBox* box = mounted() ? context().findRenderBox() : nullptr; box && box->hasSize())
      local = box->globalToLocal(d.offset).value_or(d.offset);
    ValueMap event;
    event.set("src_id", sourceId(draggableData(d.data)));
    event.set("l", offsetToMap(local));
    event.set("g", offsetToMap(d.offset));
    target->triggerEvent(name, Value(std::move(event)));
  }
};

}  // namespace

std::unique_ptr<ui::StateBase> DragTargetControl::createState() const {
  return std::make_unique<DragTargetControlState>();
}

}  // namespace tundel
