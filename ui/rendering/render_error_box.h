// What a failed build, a failed render-object creation or a failed layout
// shows in place of the real content: a red box with the message.
#pragma once

#include "ui/rendering/render_box.h"

#include <string>

class QPainter;

namespace ui {

class RenderErrorBox final : public RenderBox {
 public:
  explicit RenderErrorBox(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }
  void paint(PaintingContext& context, Offset offset) override;

 protected:
  void performLayout() override;
  bool hitTestSelf(Offset) override { return true; }

 private:
  std::string message_;
};

// Paints the error look into `rect`.
void paintErrorBox(QPainter& painter, const Rect& rect, const std::string& message);

}  // namespace ui
