/*
 * Builds two Cupertino segmented choosers whose segments are the control's visible "controls". The
 * stateful outlined chooser keeps the selected index in selected_: every build reloads it from the
 * control, and a tap also sets it locally. The sliding chooser has no state and reads the index
 * from the control on each build, using 0 when none is set. Either chooser needs at least two
 * children, or it shows an error control instead. A tap on an enabled chooser writes
 * "selected_index" back to the control and sends "change".
 */
#include "tundel/controls/cupertino_segmented_button_control.h"

#include "tundel/controls/layout_control.h"
#include "tundel/theme/theme_colors.h"
#include "tundel/utils/colors.h"
#include "tundel/utils/edge_insets.h"
#include "tundel/widgets/control_children.h"
#include "tundel/widgets/error_control.h"
#include "ui/cupertino/cupertino_segmented_control.h"
#include "ui/cupertino/cupertino_sliding_segmented_control.h"
#include "ui/cupertino/cupertino_theme.h"
#include "ui/foundation/debug_print.h"

namespace tundel {
namespace {

// Only an integer counts as an index; an absent, fractional or text value gives nullopt, which the
// outlined chooser passes on unchanged and the sliding one replaces with 0.
std::optional<int> indexOf(const Control& c) {
  const Value index = c.get<Value>("selected_index");
  if (const int64_t* i = index.asInt()) return int(*i);
  return std::nullopt;
}

class CupertinoSegmentedButtonControlState final : public ui::State<CupertinoSegmentedButtonControl> {
 public:
  ui::WidgetRef build(ui::BuildContext& context) override {
    const ControlRef& c = widget().control;
    ui::debugPrint([&] { return "CupertinoSegmentedButton build: " + std::to_string(c->id()); });
    ui::WidgetRef chooser = buildOrErrorBox(*c, [&] { return buildChooser(context, c); });
    return ui::make<LayoutControl>({.control = c, .child = std::move(chooser)});
  }

 private:
  ui::WidgetRef buildChooser(ui::BuildContext& context, const ControlRef& c) {
    ui::WidgetList children = buildWidgets(*c, "controls");
    // This check runs before selected_ is touched, so the error path leaves the last index as it
    // was.
    if (children.size() < 2) return errorControl("CupertinoSegmentedButton must have at minimum two visible controls");
    // The control is the authority: its index wins on every build.
    selected_ = indexOf(*c);
    const SchemeColors colors = themeColorsOf(context);
    std::function<void(int)> onChanged;
    // A disabled control gets no callback, so taps change nothing and send no event.
    if (!c->disabled()) {
      // The callback holds only a weak pointer: a control removed since this build makes the tap a
      // no-op instead of keeping the control alive.
      std::weak_ptr<Control> weak = c;
      onChanged = [this, weak](int index) {
        ControlRef chooser = weak.lock();
        if (!chooser) return;
        // The property is written first, then the event is sent, then the local index is set so
        // that the new segment shows at once; the next build reads the same index back from the
        // control.
        chooser->updateProperties(ValueMap{{"selected_index", int64_t(index)}}, false);
        chooser->triggerEvent("change", int64_t(index));
        setState([&] { selected_ = index; });
      };
    }
    return ui::make<ui::cupertino::CupertinoSegmentedControl>({
        .children = std::move(children),
        .groupValue = selected_,
        .onValueChanged = std::move(onChanged),
        .borderColor = getColor(*c, "border_color", &colors),
        .selectedColor = getColor(*c, "selected_color", &colors),
        .unselectedColor = getColor(*c, "unselected_color", &colors),
        .pressedColor = getColor(*c, "click_color", &colors),
        .disabledColor = getColor(*c, "disabled_color", &colors),
        .disabledTextColor = getColor(*c, "disabled_text_color", &colors),
        .padding = getEdgeInsets(*c, "padding"),
    });
  }

  // Reloaded from the control on every build; between builds, a tap is its only writer.
  std::optional<int> selected_;
};

}  // namespace

std::unique_ptr<ui::StateBase> CupertinoSegmentedButtonControl::createState() const {
  return std::make_unique<CupertinoSegmentedButtonControlState>();
}

// Unlike the outlined chooser, the error control for too few children is returned without the
// LayoutControl wrapper.
ui::WidgetRef CupertinoSlidingSegmentedButtonControl::buildControl(ui::BuildContext& context) const {
  const ControlRef& c = control();
  ui::debugPrint([&] { return "CupertinoSlidingSegmentedButton build: " + std::to_string(c->id()); });
  ui::WidgetList children = buildWidgets(*c, "controls");
  if (children.size() < 2)
    return errorControl("CupertinoSlidingSegmentedButton must have at minimum two visible controls");
  const SchemeColors colors = themeColorsOf(context);
  std::function<void(int)> onChanged;
  if (!c->disabled()) {
    std::weak_ptr<Control> weak = c;
    // Captures no state, since this widget has none; the control is the only place the index
    // lives.
    onChanged = [weak](int index) {
      ControlRef chooser = weak.lock();
      if (!chooser) return;
      chooser->updateProperties(ValueMap{{"selected_index", int64_t(index)}}, true);
      chooser->triggerEvent("change", int64_t(index));
    };
  }
  ui::WidgetRef chooser = ui::make<ui::cupertino::CupertinoSlidingSegmentedControl>({
      .children = std::move(children),
      .groupValue = indexOf(*c).value_or(0),
      .onValueChanged = std::move(onChanged),
      .thumbColor = getColor(*c, "thumb_color", &colors),
      .backgroundColor = getColor(*c, "bgcolor", &colors),
      .padding = getEdgeInsets(*c, "padding"),
      .proportionalWidth = c->getBool("proportional_width"),
  });
  return ui::make<LayoutControl>({.control = c, .child = std::move(chooser)});
}

}  // namespace tundel
