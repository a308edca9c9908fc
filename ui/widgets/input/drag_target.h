// DragTarget: an area that Draggables can be dropped on. While a drag is
// over it, it is asked whether it will accept the data, hears each move,
// the leave, and the drop when it accepted. Its builder sees the data
// hovering over it, split into accepted candidates and rejected ones.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/framework/state.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ui {

struct DragTargetDetails {
  std::any data = {};
  // Global position of the dragged feedback's top-left corner.
  Offset offset = {};
};

class DragTarget final : public StatefulWidget {
 public:
  struct Props {
    std::function<WidgetRef(BuildContext&, const std::vector<std::any>& candidates,
                            const std::vector<std::any>& rejected)>
        builder = {};
    // Null accepts everything.
    std::function<bool(const DragTargetDetails&)> onWillAcceptWithDetails = {};
    std::function<void(const DragTargetDetails&)> onAcceptWithDetails = {};
    std::function<void(const DragTargetDetails&)> onMove = {};
    std::function<void(const std::any& data)> onLeave = {};
    Key key = {};
  };
  explicit DragTarget(Props p) : StatefulWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<StateBase> createState() const override;
  const Props props;
};

class DragTargetState final : public State<DragTarget> {
 public:
  void initState() override;
  void dispose() override;
  WidgetRef build(BuildContext& context) override;

  // ---- for drags in progress (`drag` identifies one)
  // Entering: whether the target accepts the data.
  bool didEnter(uint64_t drag, const DragTargetDetails& details);
  void didMove(const DragTargetDetails& details);
  void didLeave(uint64_t drag, const std::any& data);
  // Dropped here (after didEnter accepted).
  void didDrop(uint64_t drag, const DragTargetDetails& details);

  // The innermost live target of the same tree under `global`, or null.
  static DragTargetState* targetAt(Offset global, const BuildOwner* owner);
  // Whether `target` is still alive (a drag keeps a plain pointer).
  static bool isLive(const DragTargetState* target);

 private:
  std::map<uint64_t, std::any> candidates_;
  std::map<uint64_t, std::any> rejected_;
};

}  // namespace ui
