/*
 * Builds a node's map to root coordinates and an indented text outline of its subtree for
 * diagnostics and tests.
 */
#include "ui/semantics/semantics_node.h"

namespace ui {

Matrix4 SemanticsNode::transformToRoot() const {
  Matrix4 result = transform_;
  // Parents multiply on the left, giving root * ... * parent * own, so a point goes from this
  // node's space through each parent in turn up to the root's.
  for (const SemanticsNode* node = parent_; node; node = node->parent_) result = node->transform_ * result;
  return result;
}

namespace {

// Flags stated false print with a "!" prefix, such as " !checked", and newlines in the label print
// as '|', so each node stays on one line.
void describe(const SemanticsNode& node, int depth, std::string& out) {
  out.append(size_t(depth) * 2, ' ');
  out += "#" + std::to_string(node.id());
  const SemanticsData& d = node.data();
  for (int f = 0; f < kSemanticsFlagCount; ++f) {
    const auto value = d.flags.get(SemanticsFlag(f));
    if (value) out += std::string(" ") + (*value ? "" : "!") + semanticsFlagName(SemanticsFlag(f));
  }
  if (!d.label.empty()) {
    std::string label = d.label;
    for (char& c : label) {
      if (c == '\n') c = '|';
    }
    out += " \"" + label + "\"";
  }
  if (!d.value.empty()) out += " value=\"" + d.value + "\"";
  if (!d.tooltip.empty()) out += " tooltip=\"" + d.tooltip + "\"";
  if (d.headingLevel) out += " level=" + std::to_string(d.headingLevel);
  for (const auto& action : d.actions) out += std::string(" [") + semanticsActionName(action.first) + "]";
  out += '\n';
  for (const SemanticsNode* child : node.children()) describe(*child, depth + 1, out);
}

}  // namespace

std::string SemanticsNode::toTreeString() const {
  std::string out;
  describe(*this, 0, out);
  return out;
}

}  // namespace ui
