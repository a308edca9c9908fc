// A thin line between groups of content, horizontal (Divider) or vertical
// (VerticalDivider): it takes `space` across and draws `thickness` in its
// middle, indented at either end. Unset values come from the divider theme,
// then the defaults (material 3: 1 px of outlineVariant in 16 px).
#pragma once

#include "ui/foundation/border_radius.h"
#include "ui/foundation/color.h"
#include "ui/framework/widget.h"

#include <optional>

namespace ui::material {

struct DividerProps {
  std::optional<double> space = {};      // height of a Divider, width of a VerticalDivider
  std::optional<double> thickness = {};  // 0: one device pixel
  std::optional<double> indent = {};
  std::optional<double> endIndent = {};
  std::optional<Color> color = {};
  std::optional<BorderRadius> radius = {};
  Key key = {};
};

class Divider final : public StatelessWidget {
 public:
  using Props = DividerProps;
  explicit Divider(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

class VerticalDivider final : public StatelessWidget {
 public:
  using Props = DividerProps;
  explicit VerticalDivider(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;
  const Props props;
};

}  // namespace ui::material
