// The side of a render object that speaks to assistive technology. Render
// objects with something to say (texts, the semantics widgets' objects)
// implement it; the semantics owner asks them only while someone listens,
// so the others, and every frame without a listener, pay nothing.
// Next: semantics_configuration.h, semantics_owner.h.
#pragma once

#include "ui/rendering/forward.h"
#include "ui/semantics/forward.h"

namespace ui {

class SemanticsAnnotator {
 public:
  // What the object tells assistive technology.
  virtual void describeSemanticsConfiguration(SemanticsConfiguration& config) const = 0;
  // Whether the subtree below says nothing (it is excluded).
  virtual bool hidesChildrenFromSemantics() const { return false; }

 protected:
  ~SemanticsAnnotator() = default;
};

// The object's configuration (or the children it shows) changed: the node
// above it is rebuilt in the next frame. Free while no one listens.
void markNeedsSemanticsUpdate(const RenderObject& object);

}  // namespace ui
