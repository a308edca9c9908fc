// The render objects of the semantics widgets: annotations (what a
// Semantics widget states), merging, exclusion and blocking. They lay out
// and paint as a plain proxy. Next: ui/semantics/semantics_owner.h.
#pragma once

#include "ui/rendering/render_box.h"
#include "ui/semantics/semantics_annotator.h"
#include "ui/semantics/semantics_properties.h"

#include <memory>

namespace ui {

class RenderSemanticsAnnotations final : public RenderSingleChildBox, public SemanticsAnnotator {
 public:
  struct Options {
    bool container = false;
    bool explicitChildNodes = false;
    bool operator==(const Options&) const = default;
  };
  RenderSemanticsAnnotations(std::shared_ptr<const SemanticsProperties> properties, Options options);
  // Actions call the callbacks of the properties set last.
  void setProperties(std::shared_ptr<const SemanticsProperties> properties, Options options);
  void describeSemanticsConfiguration(SemanticsConfiguration& config) const override;

 private:
  std::shared_ptr<const SemanticsProperties> properties_;
  Options options_;
};

// Everything below joins one node.
class RenderMergeSemantics final : public RenderSingleChildBox, public SemanticsAnnotator {
 public:
  void describeSemanticsConfiguration(SemanticsConfiguration& config) const override;
};

// While excluding, the subtree says nothing.
class RenderExcludeSemantics final : public RenderSingleChildBox, public SemanticsAnnotator {
 public:
  explicit RenderExcludeSemantics(bool excluding) : excluding_(excluding) {}
  void setExcluding(bool excluding);
  void describeSemanticsConfiguration(SemanticsConfiguration&) const override {}
  bool hidesChildrenFromSemantics() const override { return excluding_; }

 private:
  bool excluding_;
};

// While blocking, what was painted before this object in the same node is
// dropped (a modal barrier hides the screen under it).
class RenderBlockSemantics final : public RenderSingleChildBox, public SemanticsAnnotator {
 public:
  explicit RenderBlockSemantics(bool blocking) : blocking_(blocking) {}
  void setBlocking(bool blocking);
  void describeSemanticsConfiguration(SemanticsConfiguration& config) const override;

 private:
  bool blocking_;
};

}  // namespace ui
