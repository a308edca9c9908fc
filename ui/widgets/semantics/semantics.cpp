/*
 * Turns Semantics props into a RenderSemanticsAnnotations: creation and update both pass the
 * shared properties along with the container and explicitChildNodes options. withSemantics wraps a
 * plain SemanticsProperties value into that widget form.
 */
#include "ui/widgets/semantics/semantics.h"

#include "ui/rendering/render_semantics.h"

namespace ui {

std::unique_ptr<RenderObject> Semantics::createRenderObject(BuildContext&) const {
  return std::make_unique<RenderSemanticsAnnotations>(
      props.properties, RenderSemanticsAnnotations::Options{.container = props.container,
                                                            .explicitChildNodes = props.explicitChildNodes});
}

void Semantics::updateRenderObject(BuildContext&, RenderObject& r) const {
  static_cast<RenderSemanticsAnnotations&>(r).setProperties(
      props.properties, RenderSemanticsAnnotations::Options{.container = props.container,
                                                            .explicitChildNodes = props.explicitChildNodes});
}

// explicitChildNodes is left false here; the scope only decides container.
WidgetRef withSemantics(WidgetRef child, SemanticsProperties properties, SemanticsScope scope) {
  return make<Semantics>({
      .properties = std::make_shared<const SemanticsProperties>(std::move(properties)),
      .container = scope == SemanticsScope::container,
      .child = std::move(child),
  });
}

}  // namespace ui
