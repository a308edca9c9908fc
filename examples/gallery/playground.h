// The gallery's interactive corner: a button that counts clicks (hover
// highlight and hand cursor), a box to drag, a field that shows typed keys,
// and a fading panel.
#pragma once

#include "ui/framework/widget.h"

ui::WidgetRef playground();
