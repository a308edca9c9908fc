// The widget shown in place of a subtree whose build threw. Applications
// may replace the builder (e.g. to show a themed error box).
#pragma once

#include "ui/framework/leaf_render_object_widget.h"

#include <functional>
#include <string>

namespace ui {

class ErrorWidget final : public LeafRenderObjectWidget {
 public:
  struct Props {
    std::string message = {};
    Key key = {};
  };
  explicit ErrorWidget(Props p) : LeafRenderObjectWidget(p.key), props(std::move(p)) {}
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;

  using Builder = std::function<WidgetRef(const std::string& message)>;
  // Makes the widget for a failed build, through the current builder.
  static WidgetRef create(const std::string& message);
  // Replaces the builder; an empty one restores the default. Returns the old one.
  static Builder setBuilder(Builder builder);
};

}  // namespace ui
