// The common control wrappers: a control's widget hands its built widget to
// one of them, which applies the common properties around it in a fixed
// order. LayoutControl applies them all (controls that take part in layout);
// BaseControl only opacity, tooltip, direction and expansion (controls in a
// slot their parent manages). The control's internals may list
// "skip_properties" the control applies itself ("tooltip", "badge",
// "margin", "width"/"height"). Read next: control_tooltip.h,
// control_badge.h, size_change_reporter.h.
#pragma once

#include "tundel/models/control.h"
#include "ui/framework/widget.h"

namespace tundel {

class LayoutControl final : public ui::StatelessWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit LayoutControl(Props p) : ui::StatelessWidget(p.key), props(std::move(p)) {}
  ui::WidgetRef build(ui::BuildContext& context) const override;
  const Props props;
};

class BaseControl final : public ui::StatelessWidget {
 public:
  struct Props {
    ControlRef control = {};
    ui::WidgetRef child = {};
    ui::Key key = {};
  };
  explicit BaseControl(Props p) : ui::StatelessWidget(p.key), props(std::move(p)) {}
  ui::WidgetRef build(ui::BuildContext& context) const override;
  const Props props;
};

// Common properties a control's own widget already applies, which the
// wrapping steps then leave out.
struct OwnLayout {
  // "width" and "height" as a tight box around the whole widget: the plain
  // size step would only add a second, equal box.
  bool size = false;
};

// What a LayoutControl builds, for a control's own build to call in place:
// the same widgets without an element of its own per control. Throws what
// a common property's decoder throws.
ui::WidgetRef withLayoutProperties(ui::BuildContext& context, const ControlRef& control, ui::WidgetRef child,
                                   OwnLayout own = {});

// The message of the error box shown for a coordinate outside a
// positioning host.
extern const char* const kPositionOutsideHostMessage;

}  // namespace tundel
