// The desktop context menu of text (right click): cut, copy, paste and
// select all, as items a builder turns into widgets shown in the overlay
// at the pointer. The toolkit's plain menu is defaultTextContextMenu; the
// material set passes its own look and localised labels.
#pragma once

#include "ui/foundation/geometry.h"
#include "ui/framework/widget.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class BuildContext;

enum class ContextMenuButtonType { cut, copy, paste, selectAll };

struct ContextMenuButtonItem {
  ContextMenuButtonType type = ContextMenuButtonType::copy;
  std::function<void()> onPressed = {};
};

struct TextContextMenuData {
  // Where the menu opens, in the overlay's (view) coordinates.
  Offset anchor = {};
  std::vector<ContextMenuButtonItem> items = {};
};

using TextContextMenuBuilder = std::function<WidgetRef(BuildContext&, const TextContextMenuData&)>;

// "Cut", "Copy", "Paste", "Select all".
std::string contextMenuButtonLabel(ContextMenuButtonType type);
// A plain boxed column of the items' labels (placed by the layer below).
WidgetRef defaultTextContextMenu(BuildContext& context, const TextContextMenuData& data);

// What the overlay shows while a menu is open: a full-view layer that
// closes the menu on any press outside it, and the built menu at `anchor`.
WidgetRef textContextMenuLayer(Offset anchor, WidgetRef menu, std::function<void()> dismiss);

}  // namespace ui
