// The root of one application inside the widget tree: its direction, its
// media overrides and the scope that AppRoot::of finds. Applications nest
// (a boot overlay over the app, an embedded app page): the inner root's
// scopes apply to its subtree only. Navigators and overlays attach here later.
#pragma once

#include "ui/foundation/color.h"
#include "ui/framework/inherited_widget.h"
#include "ui/framework/state.h"
#include "ui/widgets/scopes/media_query.h"

#include <functional>
#include <optional>
#include <string>

namespace ui {

class AppRoot final : public StatelessWidget {
 public:
  struct Props {
    std::string title = {};
    std::optional<TextDirection> textDirection = {};
    // Adjusts the inherited media data for this application's subtree.
    std::function<MediaQueryData(const MediaQueryData&)> mediaQuery = {};
    std::optional<Color> color = {};
    WidgetRef child = {};
    Key key = {};
  };
  explicit AppRoot(Props p) : StatelessWidget(p.key), props(std::move(p)) {}
  WidgetRef build(BuildContext& context) const override;

  // The nearest application root's widget (null outside any).
  static const AppRoot* of(BuildContext& context);
  // How many application roots enclose `context` (1 for the outermost).
  static int depthOf(BuildContext& context);
  const Props props;
};

}  // namespace ui
