// The material look of the desktop text context menu (cut, copy, paste,
// select all): a small surface-coloured menu with localised labels and a
// hover highlight. Pass materialTextContextMenu as the contextMenuBuilder of
// EditableText, SelectableText or SelectionArea. Next: ui/widgets/editing/text_context_menu.h.
#pragma once

#include "ui/widgets/editing/text_context_menu.h"

namespace ui::material {

WidgetRef materialTextContextMenu(BuildContext& context, const TextContextMenuData& data);

}  // namespace ui::material
