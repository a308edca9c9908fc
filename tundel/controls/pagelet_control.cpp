#include "tundel/controls/pagelet_control.h"

#include "tundel/controls/control_scaffold.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/numbers.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/foundation/debug_print.h"
#include "ui/material/components/scaffold.h"
#include "ui/widgets/builders/layout_builder.h"
#include "ui/widgets/effects/clip_rect.h"
#include "ui/widgets/layout/sized_box.h"

#include <QCoroTask>

#include <stdexcept>

namespace tundel {
namespace {

// Builds the "Pagelet" control: a scaffold around its "content" child, with an optional app bar,
// clipped when it has drawers, and sized by its "height" or by a bounded parent height. The state
// listens for method invocations on its control. It moves the listener when the widget's control
// changes and removes it on dispose. The shared `alive_` flag lets an invocation see that the
// state is gone. Methods go to runDrawerMethod with the scaffold found through `scaffoldKey_`.
class PageletControlState final : public ui::State<PageletControl> {
 public:
  void initState() override { listenToMethods(); }

  void didUpdateWidget(const PageletControl& old) override {
    // With the same control the listener stays; otherwise it moves to the new control, since the
    // old one would keep calling into this state.
    if (old.props.control == control()) return;
    old.props.control->removeInvokeMethodListener(methodListener_);
    listenToMethods();
  }

  void dispose() override {
    // Reset first, so any invocation that still runs sees the flag expired and does not reach the
    // scaffold key.
    alive_.reset();
    control()->removeInvokeMethodListener(methodListener_);
  }

  ui::WidgetRef build(ui::BuildContext& context) override;

 private:
  const ControlRef& control() const { return widget().props.control; }

  void listenToMethods() {
    methodListener_ = control()->addInvokeMethodListener(
        [this, alive = std::weak_ptr<bool>(alive_)](std::string name, Value args) {
          return invokeMethod(this, alive, std::move(name), std::move(args));
        });
  }

  // Any name runDrawerMethod does not accept throws; after dispose the scaffold passed is null.
  static QCoro::Task<Value> invokeMethod(PageletControlState* self, std::weak_ptr<bool> alive, std::string name,
                                         Value args) {
    ui::debugPrint("Pagelet." + name + "(" + args.debugString() + ")");
    ui::material::ScaffoldState* scaffold = alive.expired()
                                                ? nullptr
                                                : self->scaffoldKey_.currentState<ui::material::ScaffoldState>();
    if (!runDrawerMethod(scaffold, name)) throw std::runtime_error("Unknown Pagelet method: " + name);
    co_return Value();
  }

  ui::WidgetRef buildScaffold(ui::BuildContext& context);

  ListenerId methodListener_ = 0;
  ui::GlobalKey scaffoldKey_{"pagelet scaffold"};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

ui::WidgetRef PageletControlState::build(ui::BuildContext&) {
  const Control& pagelet = *control();
  ui::debugPrint([&] { return "Pagelet build: " + std::to_string(pagelet.id()); });

  // 1. Content first: without it there is nothing to scaffold.
  if (!buildWidget(pagelet, "content")) return errorControl("Pagelet.content must be provided and visible");

  // 5. A scaffold fills its height, so the height must be bounded.
  const std::optional<double> height = parseDouble(rawProperty(pagelet, "height"));
  // A layout builder, so the constraints are known: an unbounded height with no "height" shows an
  // error instead of a scaffold, e.g. inside a vertical scroll.
  return ui::make<ui::LayoutBuilder>({
      .builder = [this, height](ui::BuildContext& context, const ui::BoxConstraints& constraints) -> ui::WidgetRef {
        ui::debugPrint([&] { return "Pagelet constraints.maxWidth: " + std::to_string(constraints.maxWidth); });
        ui::debugPrint([&] { return "Pagelet constraints.maxHeight: " + std::to_string(constraints.maxHeight); });
        if (!constraints.hasBoundedHeight() && !height)
          return errorControl("Error displaying Pagelet: height is unbounded.",
                              "Either set a fixed \"height\" or nest Pagelet inside expanded control or control "
                              "with a fixed height.");
        ui::WidgetRef scaffold = buildScaffold(context);
        // A set height applies even under unbounded constraints: with "height" 300 the scaffold
        // sits in a box 300 high.
        if (height) scaffold = ui::make<ui::SizedBox>({.height = *height, .child = scaffold});
        return scaffold;
      },
  });
}

ui::WidgetRef PageletControlState::buildScaffold(ui::BuildContext& context) {
  const Control& pagelet = *control();

  // 2. App bars by type only; anything else in the slot is left out.
  ui::WidgetRef appBar;
  // Any other control type in "appbar" is left out without an error.
  if (ControlRef bar = pagelet.child("appbar"); bar && (bar->type() == "AppBar" || bar->type() == "CupertinoAppBar"))
    appBar = buildWidget(pagelet, "appbar", {}, true);

  // 3. The scaffold, clipped when a drawer could slide out past its bounds.
  ui::WidgetRef scaffold =
      buildControlScaffold(pagelet, themeColorsOf(context),
                           {.appBar = appBar, .body = buildWidget(pagelet, "content"), .key = scaffoldKey_});
  // Only with a drawer: a drawer slides in from outside the scaffold's edge and would otherwise
  // paint over neighbouring controls.
  if (pagelet.child("drawer") || pagelet.child("end_drawer")) scaffold = ui::make<ui::ClipRect>({.child = scaffold});
  return scaffold;
}

}  // namespace

std::unique_ptr<ui::StateBase> PageletControl::createState() const { return std::make_unique<PageletControlState>(); }

}  // namespace tundel
