// Container: the usual composite of sizing, padding, margin, alignment,
// colour or decoration (background and foreground), clipping to the
// decoration's shape, and a transform, built from the primitives.
#pragma once

#include "ui/foundation/alignment.h"
#include "ui/foundation/box_constraints.h"
#include "ui/foundation/edge_insets.h"
#include "ui/foundation/key.h"
#include "ui/foundation/matrix4.h"
#include "ui/foundation/shared_optional.h"
#include "ui/framework/widget.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/clip.h"

#include <optional>

namespace ui {

class Container final : public StatelessWidget {
 public:
  struct Props {
    std::optional<AlignmentGeometry> alignment = {};
    std::optional<EdgeInsetsGeometry> padding = {};
    std::optional<Color> color = {};
    std::optional<BoxDecoration> decoration = {};
    // The rarer parts are shared, not held inline: pages hold many containers.
    SharedOptional<BoxDecoration> foregroundDecoration = {};
    std::optional<double> width = {};
    std::optional<double> height = {};
    SharedOptional<BoxConstraints> constraints = {};
    SharedOptional<EdgeInsetsGeometry> margin = {};
    SharedOptional<Matrix4> transform = {};
    SharedOptional<AlignmentGeometry> transformAlignment = {};
    Clip clipBehavior = Clip::none;
    WidgetRef child = {};
    Key key = {};
  };
  explicit Container(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui
