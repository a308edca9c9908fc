/*
 * Declares a single-child box whose offstage_ flag switches it between a plain pass-through to
 * RenderSingleChildBox and a mode in which it reports zero intrinsic sizes, paints nothing, takes
 * no hits and hides its children from semantics, while its child is still laid out.
 */
#pragma once

#include "ui/rendering/render_box.h"
#include "ui/semantics/semantics_annotator.h"

namespace ui {

// Lays the child out but neither paints it nor lets it be hit, nor lets
// assistive technology see it; takes no space.
class RenderOffstage final : public RenderSingleChildBox, public SemanticsAnnotator {
 public:
  explicit RenderOffstage(bool offstage) : offstage_(offstage) {}
  void setOffstage(bool offstage);
  bool offstage() const { return offstage_; }
  void paint(PaintingContext& context, Offset offset) override;
  bool hitTest(HitTestResult& result, Offset position) override;
  // Adds nothing of its own; hiding is done through hidesChildrenFromSemantics.
  void describeSemanticsConfiguration(SemanticsConfiguration&) const override {}
  bool hidesChildrenFromSemantics() const override { return offstage_; }

 protected:
  void performLayout() override;
  // Zero while offstage, matching performLayout, which then takes the smallest size the
  // constraints allow.
  double computeMinIntrinsicWidth(double h) override {
    return offstage_ ? 0 : RenderSingleChildBox::computeMinIntrinsicWidth(h);
  }
  double computeMaxIntrinsicWidth(double h) override {
    return offstage_ ? 0 : RenderSingleChildBox::computeMaxIntrinsicWidth(h);
  }
  double computeMinIntrinsicHeight(double w) override {
    return offstage_ ? 0 : RenderSingleChildBox::computeMinIntrinsicHeight(w);
  }
  double computeMaxIntrinsicHeight(double w) override {
    return offstage_ ? 0 : RenderSingleChildBox::computeMaxIntrinsicHeight(w);
  }

 private:
  bool offstage_;
};

}  // namespace ui
