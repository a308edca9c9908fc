/*
 * Declares SizedBox, a single-child widget whose optional width and height become tight
 * constraints, with factories for a filling box, an empty box and a square box.
 */
#pragma once

#include "ui/framework/single_child_render_object_widget.h"

#include <optional>

namespace ui {

// A box of a fixed width and/or height (unset sides follow the child).
class SizedBox final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    // An empty optional is passed through to BoxConstraints::tightFor as an unset side.
    std::optional<double> width = {};
    std::optional<double> height = {};
    WidgetRef child = {};
    Key key = {};
  };
  // Both sides are set to kInfinity, and the child defaults to none.
  static std::shared_ptr<const SizedBox> expand(WidgetRef child = {}) {
    return make<SizedBox>({.width = kInfinity, .height = kInfinity, .child = std::move(child)});
  }
  static std::shared_ptr<const SizedBox> shrink(WidgetRef child = {}) {
    // Both sides are zero.
    return make<SizedBox>({.width = 0.0, .height = 0.0, .child = std::move(child)});
  }
  // square(24) gives width 24 and height 24.
  static std::shared_ptr<const SizedBox> square(double d, WidgetRef child = {}) {
    return make<SizedBox>({.width = d, .height = d, .child = std::move(child)});
  }
  // The base is initialized first, so p.key is read before p is moved into props.
  explicit SizedBox(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

}  // namespace ui
