// Keeps the semantics tree of one render tree while someone listens (see
// PipelineOwner::ensureSemantics): after each frame's layout it asks the
// objects marked with markNeedsSemanticsUpdate for their configuration and
// rebuilds only the nodes of the containers above them; the rest of the
// tree keeps its nodes. Next: semantics_configuration.h (what objects say),
// semantics_node.h (what comes out).
//
// How configurations become nodes (walking the render tree in paint order):
// - the root and every container (a boundary, or an object merging its
//   descendants) head a node of their own;
// - an annotated object joins the nearest node above it, unless that node
//   asks for explicit child nodes or already states a value, flag or action
//   it states too: then it heads a child node, which later annotations below
//   it join;
// - a merging node takes in everything below it, containers included
//   (labels on new lines in paint order);
// - an object that hides its subtree (hidesChildrenFromSemantics) hides it
//   here too; a blocking object drops what was painted before it in its node.
#pragma once

#include "ui/rendering/forward.h"
#include "ui/semantics/semantics_configuration.h"
#include "ui/semantics/semantics_node.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ui {

class SemanticsOwner {
 public:
  explicit SemanticsOwner(PipelineOwner& pipeline) : pipeline_(&pipeline) {}
  ~SemanticsOwner();
  SemanticsOwner(const SemanticsOwner&) = delete;
  SemanticsOwner& operator=(const SemanticsOwner&) = delete;

  // The node of the render tree's root (null before the first flush).
  SemanticsNode* rootNode() const;
  SemanticsNode* nodeWithId(int id) const;
  // The node `object` heads, if any.
  SemanticsNode* nodeOf(const RenderObject& object) const;
  // Runs an action on a node, as assistive technology asks; false when
  // there is no such node or it does not offer the action.
  bool performAction(int id, SemanticsAction action, const SemanticsActionArgs& args = {});

  // ---- for the pipeline owner
  void markNeedsUpdate(const RenderObject& object) { dirty_.insert(&object); }
  bool hasDirtyObjects() const { return !dirty_.empty(); }
  // The object is detached or destroyed: its node goes, handlers it gave
  // another node stop being offered until that node is rebuilt.
  void forget(const RenderObject& object);
  // Brings the tree up to date; geometry is measured again when layout or
  // paint ran (or nodes were rebuilt). Returns whether anything a listener
  // sees changed.
  bool flush(bool geometryMayHaveChanged);

  // The ids of the nodes the last flush rebuilt, in the order it rebuilt them.
  const std::vector<int>& lastRebuilt() const { return rebuilt_; }

  int addListener(std::function<void()> listener);
  void removeListener(int id);
  bool hasListeners() const { return !listeners_.empty(); }
  std::vector<std::function<void()>> listeners() const;

 private:
  struct Collector;
  const RenderObject* rebuildRootFor(const RenderObject& object) const;
  // Rebuilds the node `maker` heads from its subtree.
  SemanticsNode& build(const RenderObject& maker, const SemanticsConfiguration& config, bool container);
  SemanticsNode& reuseOrBuild(const RenderObject& container, const SemanticsConfiguration& config);
  void visit(RenderObject& object, Collector& collector);
  SemanticsNode& ensureNode(const RenderObject& maker);
  bool isInTree(const SemanticsNode& node) const;
  void sweep();
  void removeNode(const RenderObject& maker);
  bool updateGeometry(SemanticsNode& node, const RenderObject* parentObject);

  PipelineOwner* pipeline_;
  std::unordered_map<const RenderObject*, std::unique_ptr<SemanticsNode>> nodes_;
  std::unordered_map<int, SemanticsNode*> byId_;
  // Which node holds the data (and handlers) an object gave away.
  std::unordered_map<const RenderObject*, SemanticsNode*> absorbedInto_;
  std::unordered_set<const RenderObject*> dirty_;
  // During a flush: containers still to rebuild, and those rebuilt.
  std::unordered_set<const RenderObject*> pending_;
  std::unordered_set<const RenderObject*> rebuiltNow_;
  std::vector<int> rebuilt_;
  bool contentChanged_ = false;
  int nextId_ = 0;
  std::map<int, std::function<void()>> listeners_;
  int nextListener_ = 1;
};

}  // namespace ui
