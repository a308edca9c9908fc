#include "ui/framework/error_widget.h"

#include "ui/rendering/render_error_box.h"

namespace ui {

namespace {
ErrorWidget::Builder& builderSlot() {
  static ErrorWidget::Builder builder;
  return builder;
}
}  // namespace

std::unique_ptr<RenderObject> ErrorWidget::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderErrorBox>(props.message);
}

// Nothing is copied here: the error box only gets the message when it is created.
void ErrorWidget::updateRenderObject(BuildContext&, RenderObject&) const {}

WidgetRef ErrorWidget::create(const std::string& message) {
  if (const auto& b = builderSlot()) {
    try {
      if (WidgetRef w = b(message)) return w;
    } catch (...) {
      // A failing custom builder falls back to the plain error box.
    }
  }
  return make<ErrorWidget>({.message = message});
}

ErrorWidget::Builder ErrorWidget::setBuilder(Builder builder) {
  Builder old = std::move(builderSlot());
  builderSlot() = std::move(builder);
  return old;
}

}  // namespace ui
