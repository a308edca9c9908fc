/*
 * Builds the semantics node tree from the render tree and keeps it current. flush finds the
 * container above each marked object and rebuilds those shallowest first through build, which
 * walks the subtree with visit, gathering into a Collector. visit decides per object whether its
 * data joins the node being built, heads a child node, or reuses a container's node through
 * reuseOrBuild. sweep then removes nodes no longer reached from the root, and updateGeometry
 * measures rects and transforms. Nodes are held by heading object in nodes_ and indexed by id in
 * byId_; absorbedInto_ records where each object's data went, so forget can withdraw its handlers.
 */
#include "ui/semantics/semantics_owner.h"

#include "ui/rendering/pipeline_owner.h"
#include "ui/rendering/render_object.h"
#include "ui/semantics/semantics_annotator.h"

#include <algorithm>

namespace ui {

namespace {

// An object that is not a SemanticsAnnotator yields an empty configuration: it is no container and
// states nothing, so visit just walks through it.
SemanticsConfiguration configurationOf(const RenderObject& object) {
  SemanticsConfiguration config;
  if (const auto* annotator = dynamic_cast<const SemanticsAnnotator*>(&object))
    annotator->describeSemanticsConfiguration(config);
  return config;
}

// The children the semantics tree sees, in paint order.
void visitChildrenForSemantics(const RenderObject& object, const std::function<void(RenderObject&)>& visitor) {
  const auto* annotator = dynamic_cast<const SemanticsAnnotator*>(&object);
  // A subtree hidden here is never visited, so none of its annotations or nodes reach the tree.
  if (!annotator || !annotator->hidesChildrenFromSemantics()) object.visitChildren(visitor);
}

}  // namespace

// The node being built and what it gathers from its subtree so far.
struct SemanticsOwner::Collector {
  SemanticsNode* node;
  bool explicitChildren;
  bool merging;
  // Points at the data of the configuration passed to build, which lives until the walk ends.
  const SemanticsData* own;  // the heading object's data, what a blocking object keeps
  SemanticsData data;
  std::vector<SemanticsNode*> children;
  std::vector<const RenderObject*> absorbed;
};

SemanticsOwner::~SemanticsOwner() = default;

SemanticsNode* SemanticsOwner::rootNode() const {
  const RenderObject* root = pipeline_->rootNode();
  return root ? nodeOf(*root) : nullptr;
}

SemanticsNode* SemanticsOwner::nodeWithId(int id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

SemanticsNode* SemanticsOwner::nodeOf(const RenderObject& object) const {
  const auto it = nodes_.find(&object);
  return it == nodes_.end() ? nullptr : it->second.get();
}

bool SemanticsOwner::performAction(int id, SemanticsAction action, const SemanticsActionArgs& args) {
  const SemanticsNode* node = nodeWithId(id);
  return node && node->performAction(action, args);
}

// The object leaves dirty_ first, because flush walks up the parents of every marked object.
void SemanticsOwner::forget(const RenderObject& object) {
  dirty_.erase(&object);
  if (const auto it = absorbedInto_.find(&object); it != absorbedInto_.end()) {
    // Its handlers may call into it: the node offers none until rebuilt
    // (its container was marked when the object left).
    it->second->data_.actions.clear();
    absorbedInto_.erase(it);
  }
  removeNode(object);
}

// The node is unlinked from its parent, and its children are orphaned rather than removed; sweep
// or a later build deals with them. Only absorbedInto_ entries that still point at this node are
// erased, since an object may have been recorded in another node since.
void SemanticsOwner::removeNode(const RenderObject& maker) {
  const auto it = nodes_.find(&maker);
  if (it == nodes_.end()) return;
  SemanticsNode& node = *it->second;
  if (node.parent_) std::erase(node.parent_->children_, &node);
  for (SemanticsNode* child : node.children_) {
    if (child->parent_ == &node) child->parent_ = nullptr;
  }
  for (const RenderObject* object : node.absorbed_) {
    const auto a = absorbedInto_.find(object);
    if (a != absorbedInto_.end() && a->second == &node) absorbedInto_.erase(a);
  }
  byId_.erase(node.id_);
  nodes_.erase(it);
}

// Ids come from a counter that never goes back, so a node that is removed and made again gets a
// new id.
SemanticsNode& SemanticsOwner::ensureNode(const RenderObject& maker) {
  auto& slot = nodes_[&maker];
  if (!slot) {
    slot = std::make_unique<SemanticsNode>(nextId_++, maker);
    byId_[slot->id_] = slot.get();
  }
  return *slot;
}

// The walk starts at the object itself. Nodes not made as containers are passed over because their
// container rebuilds them. The first container whose configuration still makes a node with
// unchanged merging and blocking is the rebuild root; for example, a button's node under a list
// boundary leads to the list, but if the list stopped being a boundary the walk goes on to its
// ancestor.
const RenderObject* SemanticsOwner::rebuildRootFor(const RenderObject& object) const {
  const RenderObject* root = pipeline_->rootNode();
  for (const RenderObject* o = &object; o; o = o->parent()) {
    if (o == root) return root;
    const SemanticsNode* node = nodeOf(*o);
    if (!node || !node->madeByContainer_) continue;
    // A container that stopped being one, or now merges or blocks, changes
    // its parent node as well.
    const SemanticsConfiguration config = configurationOf(*o);
    if (config.makesOwnNode() && config.isMergingSemanticsOfDescendants == node->merging_ &&
        config.isBlockingSemanticsOfPreviouslyPaintedNodes == node->blocking_)
      return o;
  }
  // Not under the root (it is on its way out): the root looks again.
  return root;
}

bool SemanticsOwner::flush(bool geometryMayHaveChanged) {
  rebuilt_.clear();
  contentChanged_ = false;
  const RenderObject* root = pipeline_->rootNode();
  if (!root) {
    // With no root render object everything is dropped; this counts as a change only if there were
    // nodes.
    const bool had = !nodes_.empty();
    nodes_.clear();
    byId_.clear();
    absorbedInto_.clear();
    dirty_.clear();
    return had;
  }

  // 1. The containers to rebuild: the nearest one above each marked object.
  std::vector<const RenderObject*> roots;
  // On the first flush, or after the root's node was removed, the root is rebuilt whether or not
  // anything is marked.
  if (!nodeOf(*root)) roots.push_back(root);
  for (const RenderObject* object : dirty_) roots.push_back(rebuildRootFor(*object));
  dirty_.clear();
  // Sorting by depth puts outer containers first; std::unique removes only adjacent repeats, and
  // any repeat left over is skipped by the rebuiltNow_ check.
  std::sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->depth() < b->depth(); });
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  // pending_ makes reuseOrBuild rebuild these containers when an outer rebuild reaches them,
  // instead of reusing their old nodes.
  pending_.insert(roots.begin(), roots.end());

  // 2. Shallowest first; a container an outer rebuild reached is done.
  for (const RenderObject* container : roots) {
    if (rebuiltNow_.contains(container)) continue;
    if (container == root) {
      SemanticsConfiguration config = configurationOf(*root);
      // The root always acts as a boundary with explicit child nodes, so no annotation below it
      // joins the root node's own data.
      config.isSemanticBoundary = true;
      config.explicitChildNodes = true;
      build(*root, config, true);
      continue;
    }
    SemanticsNode* node = nodeOf(*container);
    // A container whose node an outer rebuild left out is not rebuilt; sweep removes it.
    if (!node || !isInTree(*node)) continue;  // no longer reached from the root
    build(*container, configurationOf(*container), true);
  }
  pending_.clear();
  rebuiltNow_.clear();

  // 3. Nodes no rebuild reaches any more leave.
  if (!rebuilt_.empty()) sweep();

  // 4. Where everything is now.
  bool changed = contentChanged_;
  // The root's node exists here, because the root was built above if it had none.
  if (!rebuilt_.empty() || geometryMayHaveChanged) changed |= updateGeometry(*nodeOf(*root), nullptr);
  return changed;
}

// ensureNode keeps an existing node and its id. After the walk, old absorbedInto_ entries and old
// children's parent links are cleared only where they still point here, since an object or child
// may already belong to another node built in this flush. A change is recorded when the
// description differs or the child list differs by pointer.
SemanticsNode& SemanticsOwner::build(const RenderObject& maker, const SemanticsConfiguration& config,
                                     bool container) {
  SemanticsNode& node = ensureNode(maker);
  rebuiltNow_.insert(&maker);
  rebuilt_.push_back(node.id_);

  Collector c{&node, config.explicitChildNodes, config.isMergingSemanticsOfDescendants, &config.data, config.data, {},
              {}};
  visitChildrenForSemantics(maker, [&](RenderObject& child) { visit(child, c); });

  for (const RenderObject* object : node.absorbed_) {
    const auto a = absorbedInto_.find(object);
    if (a != absorbedInto_.end() && a->second == &node) absorbedInto_.erase(a);
  }
  for (const RenderObject* object : c.absorbed) absorbedInto_[object] = &node;
  for (SemanticsNode* child : node.children_) {
    if (child->parent_ == &node) child->parent_ = nullptr;
  }
  for (SemanticsNode* child : c.children) child->parent_ = &node;

  if (!node.data_.sameDescription(c.data) || node.children_ != c.children) contentChanged_ = true;
  node.data_ = std::move(c.data);
  node.children_ = std::move(c.children);
  node.absorbed_ = std::move(c.absorbed);
  node.madeByContainer_ = container;
  node.merging_ = config.isMergingSemanticsOfDescendants;
  node.blocking_ = config.isBlockingSemanticsOfPreviouslyPaintedNodes;
  return node;
}

// A node is reused when it was made as a container, is not awaiting its own rebuild, and its
// merging and blocking are unchanged; its subtree is then not walked. A node already rebuilt in
// this flush is returned as it is.
SemanticsNode& SemanticsOwner::reuseOrBuild(const RenderObject& container, const SemanticsConfiguration& config) {
  SemanticsNode* node = nodeOf(container);
  const bool reusable = node && node->madeByContainer_ && !pending_.contains(&container) &&
                        node->merging_ == config.isMergingSemanticsOfDescendants &&
                        node->blocking_ == config.isBlockingSemanticsOfPreviouslyPaintedNodes;
  if (reusable || rebuiltNow_.contains(&container)) return *node;
  return build(container, config, true);
}

void SemanticsOwner::visit(RenderObject& object, Collector& c) {
  const SemanticsConfiguration config = configurationOf(object);
  // Blocking resets only the node being built: the collector goes back to the heading object's own
  // data and drops the children and absorbed objects gathered so far. A node whose own label is
  // "A" and that absorbed "B" keeps only "A".
  if (config.isBlockingSemanticsOfPreviouslyPaintedNodes) {
    c.data = *c.own;
    c.children.clear();
    c.absorbed.clear();
  }
  auto descend = [&] { visitChildrenForSemantics(object, [&](RenderObject& child) { visit(child, c); }); };
  // Merging ignores containers and conflicts: nothing below creates a child node.
  if (c.merging) {
    // Everything below joins, containers too.
    if (config.hasBeenAnnotated()) {
      c.data.absorb(config.data);
      c.absorbed.push_back(&object);
    }
    descend();
    return;
  }
  // The container's subtree belongs to its own node and is not walked here.
  if (config.makesOwnNode()) {
    c.children.push_back(&reuseOrBuild(object, config));
    return;
  }
  if (config.hasBeenAnnotated()) {
    // The new node is built with container false, and its build walks its descendants, so later
    // annotations below it join that node, not this one. Two tap actions, for example, give two
    // nodes.
    if (c.explicitChildren || !c.data.isCompatibleWith(config.data)) {
      c.children.push_back(&build(object, config, false));
      return;
    }
    c.data.absorb(config.data);
    c.absorbed.push_back(&object);
  }
  descend();
}

// Follows parent links to the top; true only when the top is the current root node, and false for
// every node when there is no root node.
bool SemanticsOwner::isInTree(const SemanticsNode& node) const {
  const SemanticsNode* root = rootNode();
  const SemanticsNode* n = &node;
  while (n->parent_) n = n->parent_;
  return n == root;
}

// When every node was reached there is nothing to remove. Objects are gathered first because
// removeNode erases from nodes_, which is being iterated.
void SemanticsOwner::sweep() {
  std::unordered_set<const SemanticsNode*> reached;
  std::vector<const SemanticsNode*> stack;
  if (const SemanticsNode* root = rootNode()) stack.push_back(root);
  while (!stack.empty()) {
    const SemanticsNode* node = stack.back();
    stack.pop_back();
    reached.insert(node);
    for (const SemanticsNode* child : node->children_) stack.push_back(child);
  }
  if (reached.size() == nodes_.size()) return;
  std::vector<const RenderObject*> gone;
  for (const auto& [object, node] : nodes_) {
    if (!reached.contains(node.get())) gone.push_back(object);
  }
  for (const RenderObject* object : gone) removeNode(*object);
  contentChanged_ = true;
}

// The root node gets the identity transform; each child's transform maps its object's space to its
// parent node's object's. The result is true when any node in the subtree changed rect or
// transform.
bool SemanticsOwner::updateGeometry(SemanticsNode& node, const RenderObject* parentObject) {
  const RenderObject& object = *node.renderObject_;
  const Rect rect = object.paintBounds();
  const Matrix4 transform = parentObject ? object.getTransformTo(parentObject) : Matrix4{};
  bool changed = false;
  if (rect != node.rect_ || !(transform == node.transform_)) {
    node.rect_ = rect;
    node.transform_ = transform;
    changed = true;
  }
  for (SemanticsNode* child : node.children_) changed |= updateGeometry(*child, &object);
  return changed;
}

// Listener ids start at 1 and are never reused.
int SemanticsOwner::addListener(std::function<void()> listener) {
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void SemanticsOwner::removeListener(int id) { listeners_.erase(id); }

// Copies are returned, skipping empty functions, so callers can run them while listeners are added
// or removed.
std::vector<std::function<void()>> SemanticsOwner::listeners() const {
  std::vector<std::function<void()>> out;
  for (const auto& [id, fn] : listeners_) {
    if (fn) out.push_back(fn);
  }
  return out;
}

}  // namespace ui
