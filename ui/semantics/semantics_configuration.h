// What one render object tells the semantics tree, filled in its
// describeSemanticsConfiguration: its data and how it shapes the tree around
// it. Next: semantics_owner.h (how the owner turns these into nodes).
#pragma once

#include "ui/semantics/semantics_data.h"

namespace ui {

class SemanticsConfiguration {
 public:
  // A container: the object gets a node of its own, its descendants'
  // annotations land in it (or below it), never in an ancestor's node.
  bool isSemanticBoundary = false;
  // Annotated descendants become child nodes instead of joining this node.
  bool explicitChildNodes = false;
  // Everything below, containers included, joins this node (implies a container).
  bool isMergingSemanticsOfDescendants = false;
  // Drops what was painted before this object within the same node (a modal barrier).
  bool isBlockingSemanticsOfPreviouslyPaintedNodes = false;
  SemanticsData data;

  // Whether the object states anything of its own.
  bool hasBeenAnnotated() const { return !data.empty(); }
  // Whether the object heads a node whatever its ancestors are.
  bool makesOwnNode() const { return isSemanticBoundary || isMergingSemanticsOfDescendants; }
};

}  // namespace ui
