// Semantics: states what its subtree means to assistive technology (a
// label, flags, actions...), as part of the nearest node or, as a container,
// as a node of its own. withSemantics is the one-line form components use.
// Render object: ui/rendering/render_semantics.h. Next: merge_semantics.h,
// exclude_semantics.h, block_semantics.h.
#pragma once

#include "ui/framework/single_child_render_object_widget.h"
#include "ui/semantics/semantics_properties.h"

#include <memory>

namespace ui {

class Semantics final : public SingleChildRenderObjectWidget {
 public:
  struct Props {
    std::shared_ptr<const SemanticsProperties> properties = {};
    // A node of its own, whatever the ancestors do.
    bool container = false;
    // Annotated descendants become child nodes instead of joining this one.
    bool explicitChildNodes = false;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Semantics(Props p) : SingleChildRenderObjectWidget(p.key), props(std::move(p)) {}
  const WidgetRef& childWidget() const override { return props.child; }
  std::unique_ptr<RenderObject> createRenderObject(BuildContext& context) const override;
  void updateRenderObject(BuildContext& context, RenderObject& renderObject) const override;
  const Props props;
};

// Whether the annotations join the nearest node or head one of their own.
enum class SemanticsScope { partOfNearest, container };

// `child` annotated with `properties`. Always the same shape, so that
// callbacks coming and going never rebuild the child's subtree.
WidgetRef withSemantics(WidgetRef child, SemanticsProperties properties,
                        SemanticsScope scope = SemanticsScope::partOfNearest);

}  // namespace ui
