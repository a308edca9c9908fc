#pragma once

#include "ui/foundation/alignment.h"
#include "ui/rendering/render_box.h"

namespace ui {

// Gives the child other constraints than its own (it may overflow), and
// sizes itself from the incoming constraints.
class RenderConstrainedOverflowBox final : public RenderSingleChildBox {
 public:
  struct Limits {
    std::optional<double> minWidth, maxWidth, minHeight, maxHeight;
    friend bool operator==(const Limits&, const Limits&) = default;
  };
  RenderConstrainedOverflowBox(Limits limits, Alignment alignment) : limits_(limits), alignment_(alignment) {}
  void setLimits(Limits limits, Alignment alignment);

 protected:
  bool sizedByParent() const override { return true; }
  void performResize() override { setSize(constraints().biggest()); }
  void performLayout() override;

 private:
  Limits limits_;
  Alignment alignment_;
};

}  // namespace ui
